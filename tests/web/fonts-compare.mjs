// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// node fonts-compare.mjs SITE_A SITE_B: plays the same steps in two builds of the site and
// compares the pictures of the windows pixel for pixel, in Chromium. Made for the cut fonts:
// SITE_A built as it ships, SITE_B with -DBEXALO_WEB_WHOLE_FONTS=ON (the whole fonts, renamed
// only); nothing else differs. The page's clock is held still, so that both draw the same
// exercises (the program seeds its random numbers from the time of day) and show the same times.
// Prints the differing pixels of each picture, saves the pictures that differ and their
// differences in build-web/test-artifacts/, and fails when any differs.
import assert from "node:assert/strict";
import { PNG } from "pngjs";
import { serve, launch, Session, Shot, VIEW } from "./lib.mjs";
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

// The steps, and a picture after each of them.
async function pictures(browser, url) {
  const shots = {};
  const s = await Session.open(browser.browser, url, { before: holdClock });
  await startWindow(s);
  shots.start = await s.shot();
  let kind = await openExercise(s, "picture", 2);
  shots.op1 = await s.shot();
  const target = WINDOWS.op1.read(s, shots.op1);
  for (let attempt = 1; attempt <= 3; attempt++) {
    for (let i = 0; i <= target.u; i++) await s.click(kind, ...OP1.plus.u);
    await s.click(kind, ...OP1.verify);
    await s.until(`the help offer (${attempt})`, (shot) => shows(s, shot, kind, OP1.help));
    if (attempt === 1) shots["op1-errato"] = await s.settled("the help offer to settle");
    await s.click(kind, ...OP1.no);
  }
  const centre = { x: Math.floor(VIEW.width / 2), y: Math.floor(VIEW.height / 2) };
  await s.until("the message to come up", (shot) => shot.count("#EFEFEF", centre.x - 50, centre.y - 30, 80, 12) === 80 * 12);
  shots["message-box"] = await s.settled("the message box to settle");
  await s.key("Enter");
  await s.until("the message to close", (shot) => shows(s, shot, kind, OP1.avanti));
  shots["op1-aiuto"] = await s.settled("the right answer to settle");
  await closeWindow(s, kind);
  kind = await openExercise(s, "picture", 1);
  await playRight(s, kind);
  shots["op1-esatto"] = await s.settled("'Esatto' to settle");
  await closeWindow(s, kind);
  kind = await openExercise(s, "abacus", 2);
  shots.op2 = await s.shot();
  await playRight(s, kind);
  shots["op2-esatto"] = await s.settled("'Esatto' to settle");
  await s.close();
  return shots;
}

function difference(a, b) {
  assert.equal(`${a.width}x${a.height}`, `${b.width}x${b.height}`, "pictures of one size");
  const diff = new PNG({ width: a.width, height: a.height });
  let n = 0;
  for (let i = 0; i < a.png.data.length; i += 4) {
    const same = a.png.data.readUInt32BE(i) === b.png.data.readUInt32BE(i);
    if (!same) n++;
    diff.data.writeUInt32BE(same ? 0xffffffff : 0xff0000ff, i);
  }
  return { n, diff: new Shot(PNG.sync.write(diff)) };
}

const [siteA, siteB] = process.argv.slice(2);
assert.ok(siteA && siteB, "usage: node fonts-compare.mjs SITE_A SITE_B");
const browser = await launch("chromium");
const taken = [];
try {
  for (const folder of [siteA, siteB]) {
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
let differing = 0;
for (const name of Object.keys(taken[0])) {
  const { n, diff } = difference(taken[0][name], taken[1][name]);
  console.log(`${name}: ${n} of ${taken[0][name].width * taken[0][name].height} pixels differ`);
  if (n) {
    differing++;
    taken[0][name].save(`fonts-${name}-a`);
    taken[1][name].save(`fonts-${name}-b`);
    diff.save(`fonts-${name}-diff`);
  }
}
process.exit(differing ? 1 : 0);
