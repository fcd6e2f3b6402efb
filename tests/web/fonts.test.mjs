// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The cut fonts draw every window as the whole fonts do: the same steps played in the site as it
// ships and in a copy whose program is linked with the whole fonts, renamed only
// (bexalo_whole_fonts, staged by scripts/build/web-build.sh; nothing else differs), and the
// pictures of the windows compared pixel for pixel. In Chromium alone: Qt draws the text itself,
// with the same WebAssembly in every engine, and the browser only shows the window's canvas. The
// page's clock is held still, so that both draw the same exercises (the program seeds its random
// numbers from the time of day) and show the same times. Saves the pictures that differ and their
// differences in build-web/test-artifacts/.
import { test } from "node:test";
import assert from "node:assert/strict";
import { PNG } from "pngjs";
import { serve, launch, Session, Shot, VIEW, BROWSER, site, wholeFontsSite } from "./lib.mjs";
import { startWindow, openExercise, playRight, closeWindow } from "./play.mjs";
import { OP1, WINDOWS, shows } from "./pupil.mjs";

const holdClock = () => {
  const now = Date.UTC(2026, 0, 12, 8, 30, 0);
  const RealDate = Date;
  globalThis.Date = class extends RealDate {
    constructor(...args) { if (args.length) super(...args); else super(now); }
    static now() { return now; }
  };
};

// The steps, and a picture after each of them, named by its window and what it shows.
async function pictures(browser, url) {
  const shots = {};
  const s = await Session.open(browser.browser, url, { before: holdClock });
  await startWindow(s);
  shots["FrmInizio, opened"] = await s.shot();
  let kind = await openExercise(s, "picture", 2);
  shots["frmOperativo1, opened"] = await s.shot();
  const target = WINDOWS.op1.read(s, shots["frmOperativo1, opened"]);
  for (let attempt = 1; attempt <= 3; attempt++) {
    for (let i = 0; i <= target.u; i++) await s.click(kind, ...OP1.plus.u);
    await s.click(kind, ...OP1.verify);
    await s.until(`the help offer (${attempt})`, (shot) => shows(s, shot, kind, OP1.help));
    if (attempt === 1) shots["frmOperativo1, 'Errato' and the help offer"] = await s.settled("the help offer to settle");
    await s.click(kind, ...OP1.no);
  }
  const centre = { x: Math.floor(VIEW.width / 2), y: Math.floor(VIEW.height / 2) };
  await s.until("the message to come up", (shot) => shot.count("#EFEFEF", centre.x - 50, centre.y - 30, 80, 12) === 80 * 12);
  shots["frmOperativo1 under the message box"] = await s.settled("the message box to settle");
  await s.key("Enter");
  await s.until("the message to close", (shot) => shows(s, shot, kind, OP1.avanti));
  shots["frmOperativo1, the right answer shown"] = await s.settled("the right answer to settle");
  await closeWindow(s, kind);
  kind = await openExercise(s, "picture", 1);
  await playRight(s, kind);
  shots["frmOperativo1, 'Esatto'"] = await s.settled("'Esatto' to settle");
  await closeWindow(s, kind);
  kind = await openExercise(s, "abacus", 2);
  shots["FrmOperativo2, opened"] = await s.shot();
  await playRight(s, kind);
  shots["FrmOperativo2, 'Esatto'"] = await s.settled("'Esatto' to settle");
  await s.close();
  return shots;
}

function difference(a, b, name) {
  assert.equal(`${a.width}x${a.height}`, `${b.width}x${b.height}`, `${name}: pictures of one size`);
  const diff = new PNG({ width: a.width, height: a.height });
  let n = 0;
  for (let i = 0; i < a.png.data.length; i += 4) {
    const same = a.png.data.readUInt32BE(i) === b.png.data.readUInt32BE(i);
    if (!same) n++;
    diff.data.writeUInt32BE(same ? 0xffffffff : 0xff0000ff, i);
  }
  return { n, diff: new Shot(PNG.sync.write(diff)) };
}

test("the cut fonts draw every window as the whole fonts do", {
  skip: BROWSER !== "chromium" && "compared in Chromium alone: the program draws the same in every engine",
}, async () => {
  const browser = await launch("chromium");
  const taken = [];
  try {
    for (const folder of [site, wholeFontsSite]) {
      const server = await serve(folder);
      try {
        taken.push(await pictures(browser, server.url));
      } finally {
        server.close();
      }
    }
  } finally {
    await browser.close();
  }
  const differing = [];
  for (const name of Object.keys(taken[0])) {
    const [cut, whole] = [taken[0][name], taken[1][name]];
    const { n, diff } = difference(cut, whole, name);
    if (n) {
      differing.push(`${name}: ${n} of ${cut.width * cut.height} pixels differ`);
      const file = `fonts-${name.replace(/\W+/g, "-").replace(/-$/, "")}`;
      cut.save(`${file}-cut`);
      whole.save(`${file}-whole`);
      diff.save(`${file}-diff`);
    }
  }
  assert.deepEqual(differing, [], `windows drawn otherwise with the cut fonts than with the whole ones:\n${differing.join("\n")}`);
});
