// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The windows' design tables (twips), as the Linux build's write_form_designs writes them, and
// what the browser tests take from them in client pixels. The tables are read when first asked
// for: the guide's tests, which open no window, run without the Linux build.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");

// Twips to pixels, to the nearest, as the program rounds them (15 twips a pixel).
export const px = (twips) => Math.floor((twips + 7) / 15);

let designs = null;
export function formDesigns() {
  if (designs === null) {
    const tool = path.join(process.env.BEXALO_BUILD || path.join(root, "build"), "write_form_designs");
    if (!existsSync(tool)) throw new Error(`${tool} is missing: build the Linux build first (./test does)`);
    designs = JSON.parse(execFileSync(tool, { encoding: "utf8" }));
  }
  return designs;
}

// The windows by the names the tests give them.
export const FORMS = { start: "FrmInizio", op1: "frmOperativo1", op2: "FrmOperativo2" };

// The client size (pixels) of each window, { start: { w, h }, op1: ..., op2: ... }, from its
// design's client area.
export function windowSizes(tables = formDesigns()) {
  return Object.fromEntries(Object.entries(FORMS).map(([kind, form]) => {
    const { clientWidth: w, clientHeight: h } = tables[form] ?? {};
    if (!(w > 0 && h > 0)) throw new Error(`the design of ${form} gives no client size`);
    return [kind, { w: px(w), h: px(h) }];
  }));
}
