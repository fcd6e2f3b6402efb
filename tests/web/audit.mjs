// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The page audited with axe-core (pinned in package-lock.json) against WCAG 2.2 A and AA and
// axe's best practices, in each state a pupil meets. axe's script goes in through the driver
// (DevTools' or WebDriver BiDi's evaluation, WebKit's WebDriver script), which the page's
// Content-Security-Policy does not govern: the program itself still runs under the policy as
// served. axe reads open shadow roots, so it sees the windows' elements inside Qt's container.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { START, OP1, OP2, shows } from "./pupil.mjs";
import { PATIENCE_MS } from "./lib.mjs";
import { openExercise, answerWrong, messageBoxUp, moveWindow, closeWindow } from "./play.mjs";
import { controls, answer, SHOWN } from "./reader.mjs";

const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
export const TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];

// axe in the page, once per document.
async function inject(page) {
  if (await page.evaluate(() => typeof window.axe === "object")) return;
  // WebKit's adapter calls a function's text; puppeteer evaluates a script.
  if (page.call) await page.call(`function () {\n${AXE}\n}`, []);
  else await page.evaluate(AXE);
  assert.equal(await page.evaluate(() => typeof window.axe?.run), "function", "axe is in the page");
}

// What axe finds in the page now: { violations: [{ id, impact, help, nodes: [{ target, html }] }],
// inShadow: whether it looked at any element inside a shadow root }.
export async function audit(s) {
  await inject(s.page);
  return s.page.evaluate(async (tags) => {
    const result = await window.axe.run(document, { runOnly: { type: "tag", values: tags }, resultTypes: ["violations"] });
    // A node inside a shadow root is named by a list: the host's selector, then its own.
    const all = [...result.violations, ...result.passes, ...result.incomplete];
    const inShadow = all.some((r) => r.nodes.some((n) => Array.isArray(n.target[0])));
    const violations = result.violations.map((v) => ({
      id: v.id,
      impact: v.impact,
      help: v.help,
      nodes: v.nodes.map((n) => ({ target: JSON.stringify(n.target), html: n.html.replace(/\s+/g, " ").slice(0, 160) })),
    }));
    return { violations, inShadow };
  }, TAGS);
}

// The violations of each state, briefly: rule, impact, and up to five nodes of each.
export function describe(found) {
  const lines = [];
  for (const { state, violations } of found) {
    for (const v of violations) {
      lines.push(`${state}: ${v.id} (${v.impact}) ${v.help}, ${v.nodes.length} node(s)`);
      for (const n of v.nodes.slice(0, 5)) lines.push(`    ${n.target} ${n.html}`);
    }
  }
  return lines.join("\n");
}

export function assertNoViolations(found) {
  const bad = found.filter((f) => f.violations.length > 0);
  assert.equal(bad.length, 0, `axe found violations in ${bad.length} of ${found.length} states:\n${describe(found)}`);
}

// The states a pupil meets, in one play of a page that startWindow has opened, each reached
// from the one before it: frmOperativo1 answered wrongly three times (the help offer each time,
// then the message box), then rightly; both exercise windows at once; "Esci".
const STATES = [
  ["the start window", async () => {}],
  ["frmOperativo1 while an answer is built", async (s, play) => {
    await openExercise(s, "picture", 1);
    // The exercise as a screen reader hears it (the pictures' names), not from the screen.
    play.target = SHOWN.op1(await controls(s));
    assert.ok(play.target.h + play.target.da + play.target.u > 0, `a number to build (${JSON.stringify(play.target)})`);
    await s.click("op1", ...OP1.plus.u);
  }],
  ["frmOperativo1 after a wrong verdict, with the help offer", async (s, play) => {
    // (One unit more still, on top of the one above: wrong however many the target has, as
    // the abacus stops at ten.)
    await answerWrong(s, "op1", play.target);
  }],
  ["the help's message box", async (s, play) => {
    await s.click("op1", ...OP1.no);
    for (let attempt = 2; attempt <= 3; attempt++) {
      await answerWrong(s, "op1", play.target);
      await s.click("op1", ...OP1.no);
    }
    await messageBoxUp(s);
  }],
  ["frmOperativo1 after a right verdict", async (s) => {
    await s.key("Enter");
    await s.until("the message to close", (shot) => shows(s, shot, "op1", OP1.avanti));
    await s.click("op1", ...OP1.next);
    await s.until("the next exercise", (shot) => !shows(s, shot, "op1", OP1.avanti));
    await s.settled("the next exercise to settle");
    assert.equal(await answer(s, "op1", SHOWN.op1(await controls(s))), "Esatto", "the right answer's verdict");
  }],
  ["both exercise windows open, FrmOperativo2's answer being built", async (s) => {
    await moveWindow(s, "op1", 200, 120);
    await s.until("the start window to show again", (shot) => s.pixel(shot, "start", 10, 100) === "#FFC0FF");
    await openExercise(s, "abacus", 2);
    await s.click("op2", ...OP2.plus.u);
  }],
  ["the page after Esci", async (s) => {
    await closeWindow(s, "op2");
    await closeWindow(s, "op1");
    await s.click("start", ...START.esci);
    await s.page.waitForSelector("#fine:not([hidden])", { timeout: PATIENCE_MS });
  }],
];

// Audits the page in every state; returns [{ state, violations }].
export async function auditEveryState(s) {
  const found = [];
  const play = {};
  for (const [state, reach] of STATES) {
    await reach(s, play);
    const { violations, inShadow } = await audit(s);
    // Qt's windows are inside its shadow root: an audit that does not reach them sees nothing.
    if (state !== "the page after Esci") assert.ok(inShadow, `axe looked inside Qt's shadow root (${state})`);
    found.push({ state, violations });
  }
  return found;
}
