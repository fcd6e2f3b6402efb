// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// bexalo as a pupil who cannot see the screen uses it (BEXALO_BROWSER; scripts/test/web-part.sh
// runs this file in each browser): every control of the three windows found by its role and its
// Italian name, an exercise of each direction and level played and its verdict read through the
// page's accessibility layer alone (reader.mjs), and the keyboard's focus followed by the
// screen reader's. No screenshot, no place on the screen.
import { test } from "node:test";
import assert from "node:assert/strict";
import { siteInBrowser, Session } from "./lib.mjs";
import { controls, activate, until, find, designedNames, answer, SHOWN, BUILT, same, OP_NAMES as OP } from "./reader.mjs";

const run = siteInBrowser();

const START = designedNames("FrmInizio");
const DIRECTION = { op1: START["Option1(0)"], op2: START["Option1(1)"] };
const LEVEL = { 1: START["Option2(0)"], 2: START["Option2(1)"] };
const VAI = START["Option3(0)"];
const PLACES = ["h", "da", "u"];
const PLUS = { h: "CmdContaHp", da: "CmdContaDap", u: "CmdContaUp" };

// A fresh page, once the start window's controls are in its accessibility layer.
async function opened() {
  const s = await Session.open(run.browser.browser, run.server.url);
  await until(s, "the start window's controls", (l) => find(l, "radio", VAI));
  return s;
}

// Chooses direction and level and "Vai" through the layer; waits for the exercise window's
// "+" of the units.
async function openExercise(s, kind, level) {
  await choose(s, DIRECTION[kind]);
  await choose(s, LEVEL[level]);
  await activate(s, "radio", VAI);
  return until(s, `${kind} to open`, (l) => find(l, "button", OP[kind][PLUS.u]) && l);
}

// Chooses an option of the start window: its step is then over, and its options disabled.
async function choose(s, option) {
  await activate(s, "radio", option);
  await until(s, `"${option}" chosen`, (l) => find(l, "radio", option)?.disabled);
}

test("every control of the start window has its role and Italian name, as the desktop's", async () => {
  const s = await opened();
  const list = await controls(s);
  for (const key of ["Option1(0)", "Option1(1)", "Option2(0)", "Option2(1)", "Option3(0)", "Option3(1)", "Option3(2)"]) {
    assert.ok(find(list, "radio", START[key]), `radio "${START[key]}" (${key}) in ${JSON.stringify(list)}`);
  }
  assertEveryControlNamed(list);
  for (const key of ["Frame1", "Frame2", "Frame3"]) assert.ok(find(list, "group", START[key]), `the group "${START[key]}"`);
  // Each step's options are a group of their own: the direction's, the level's, and Vai with
  // Reimposta, where only the first step is open yet.
  const groups = await s.page.evaluate(() => {
    const names = {};
    const walk = (root) => {
      for (const el of root.querySelectorAll("*")) if (el.shadowRoot) walk(el.shadowRoot);
      for (const r of root.querySelectorAll("input[type=radio]")) names[r.getAttribute("aria-label")] = r.name;
    };
    walk(document);
    return names;
  });
  assert.equal(groups[DIRECTION.op1], groups[DIRECTION.op2]);
  assert.equal(groups[LEVEL[1]], groups[LEVEL[2]]);
  assert.notEqual(groups[DIRECTION.op1], groups[LEVEL[1]]);
  assert.notEqual(groups[LEVEL[1]], groups[VAI]);
  // The first step done, its options are disabled and the focus is on the next step's.
  await choose(s, DIRECTION.op2);
  const next = await until(s, "the focus on the level's step", (l) => l.find((n) => n.focused));
  assert.ok([LEVEL[1], LEVEL[2]].includes(next.name), `the focus on ${JSON.stringify(next)}`);
  await s.close();
});

// Every button, option, group and picture has a name, and every name is Italian text the
// windows' designs give (a text may add its value to it, as "Risposte esatte: 1").
function assertEveryControlNamed(list) {
  const designed = new Set([...Object.values(START), ...Object.values(OP.op1), ...Object.values(OP.op2)]);
  for (const n of list) {
    if (n.role === "text" || n.role === "group") continue;
    assert.ok(n.name, `a ${n.role} without a name: ${JSON.stringify(n)}`);
    if (n.role === "button" || n.role === "radio") assert.ok(designed.has(n.name), `"${n.name}" is a designed name`);
  }
}

for (const kind of ["op1", "op2"]) {
  for (const level of [1, 2]) {
    test(`through the screen reader's tree alone, ${kind} at level ${level} reaches "Esatto"`, async () => {
      const s = await opened();
      let list = await openExercise(s, kind, level);
      assertEveryControlNamed(list);
      for (const place of level === 2 ? PLACES : ["da", "u"])
        assert.ok(find(list, "button", OP[kind][PLUS[place]]), `"${OP[kind][PLUS[place]]}" in ${kind}`);
      const wanted = SHOWN[kind](list);
      assert.ok(wanted.h + wanted.da + wanted.u > 0, `${kind} shows a number: ${JSON.stringify(wanted)}`);
      // What the window hides is not in the page's tree either: the pictures beyond the number,
      // the next exercise and the help until the verdict.
      if (kind === "op1") {
        const units = list.filter((n) => n.role === "img" && n.name === OP.op1["ImageU(0)"]).length;
        assert.equal(units, wanted.u, "one picture of a unit for each unit of the number");
      }
      assert.ok(!find(list, "button", OP[kind].CmdOperazione) && !find(list, "button", OP[kind].Cmdno), "nothing hidden is read");
      if (level === 2) {
        // Once wrong, as a pupil may be: "Errato" is read, then "No, riprovo" starts again.
        const wrong = { ...wanted, u: wanted.u < 9 ? wanted.u + 1 : wanted.u - 1 };
        assert.equal(await answer(s, kind, wrong), "Errato");
        await until(s, "the help offer", (l) => find(l, "button", OP[kind].Cmdno));
        await activate(s, "button", OP[kind].Cmdno);
        await until(s, "the answer emptied", (l) => same(BUILT[kind](l), { h: 0, da: 0, u: 0 }));
      }
      assert.equal(await answer(s, kind, wanted), "Esatto");
      list = await controls(s);
      assert.ok(list.some((n) => n.role === "text" && n.name === `${OP[kind].lblRisEsatte}: 1`),
        `"${OP[kind].lblRisEsatte}: 1" read: ${JSON.stringify(list.filter((n) => n.role === "text"))}`);
      assert.ok(find(list, "button", OP[kind].CmdOperazione), "the next exercise is offered");
      // The layer's elements are made within the page's Content-Security-Policy.
      assert.deepEqual(await s.refusedByPolicy(), []);
      await s.close();
    });
  }
}

test("the screen reader's focus follows the keyboard's; Tab and Enter choose as on the desktop", async () => {
  const s = await opened();
  const seen = [];
  for (let i = 0; i < 4; i++) {
    await s.key("Tab");
    const focused = await until(s, "a control with the focus", (l) => l.filter((n) => n.focused).length === 1 && l.find((n) => n.focused));
    assert.equal(focused.role, "radio", `the focus on ${JSON.stringify(focused)}`);
    assert.equal(focused.disabled, false, `the focus on ${JSON.stringify(focused)}`);
    seen.push(focused.name);
  }
  // Each step in turn: a direction, a level, Vai.
  const at = (names) => seen.findIndex((n) => names.includes(n));
  assert.ok(at([DIRECTION.op1, DIRECTION.op2]) === 0 && at([LEVEL[1], LEVEL[2]]) > 0 && at([VAI]) > at([LEVEL[1], LEVEL[2]]),
    `Tab went through ${JSON.stringify(seen)}`);
  await s.close();
  // Enter on the direction Tab reaches first chooses it: its step is over, and the focus, on
  // the page as in the window, is on the level's.
  const t = await opened();
  await t.key("Tab");
  const direction = await until(t, "a direction with the focus", (l) => l.find((n) => n.focused));
  await t.key("Enter");
  await until(t, `"${direction.name}" chosen from the keyboard`, (l) => find(l, "radio", direction.name)?.disabled);
  const next = await until(t, "the focus on the level's step", (l) => l.find((n) => n.focused && n.name !== direction.name));
  assert.ok([LEVEL[1], LEVEL[2]].includes(next.name), `the focus on ${JSON.stringify(next)}`);
  await t.close();
});
