// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The site's accessibility (BEXALO_BROWSER; scripts/test/web-part.sh runs this file in each
// engine): axe-core's audit in every state a pupil meets (audit.mjs), the windows' frames
// reached and pressed with the keyboard alone, the page zoomed to 200% and 400% and on a phone,
// and what is read out when it changes.
import { test } from "node:test";
import assert from "node:assert/strict";
import { siteInBrowser, Session, BROWSER, PATIENCE_MS } from "./lib.mjs";
import { FORMS, formDesigns } from "./designs.mjs";
import { OP2, WINDOWS, face } from "./pupil.mjs";
import { startWindow, openExercise, playRight, chooseByKeys, closeWindow } from "./play.mjs";
import { auditEveryState, assertNoViolations } from "./audit.mjs";
import { until, find, designedNames, pressWithMouse, answer, SHOWN, OP_NAMES } from "./reader.mjs";

const run = siteInBrowser();

async function started(options) {
  const s = await Session.open(run.browser.browser, run.server.url, options);
  await startWindow(s);
  return s;
}

// The windows' titles, as their frames show them.
const TITLE = Object.fromEntries(Object.entries(FORMS).map(([kind, form]) => [kind, formDesigns()[form].caption]));

test("axe finds no violation of WCAG 2.2 A and AA or of its best practices in any state a pupil meets", async () => {
  const s = await started();
  try {
    assertNoViolations(await auditEveryState(s));
    // axe came in through the driver: the site's policy refused nothing meanwhile.
    assert.deepEqual(await s.refusedByPolicy(), [], "nothing refused by the site's policy");
  } finally {
    await s.close();
  }
});

// The windows in the page (Qt's, inside its shadow root), and where the page's focus is; runs
// in the page.
function windowsInPage() {
  const roots = [document];
  for (let i = 0; i < roots.length; i++)
    for (const el of roots[i].querySelectorAll("*")) if (el.shadowRoot) roots.push(el.shadowRoot);
  const windows = roots.flatMap((r) => [...r.querySelectorAll(".qt-window")])
    .filter((w) => w.isConnected && getComputedStyle(w).display !== "none");
  const title = (w) => w.querySelector(".window-name")?.textContent ?? "";
  let focused = document.activeElement;
  while (focused?.shadowRoot?.activeElement) focused = focused.shadowRoot.activeElement;
  const win = focused?.closest?.(".qt-window");
  return {
    view: { width: innerWidth, height: innerHeight },
    windows: windows.map((w) => {
      const r = w.getBoundingClientRect();
      return { title: title(w), active: !w.classList.contains("inactive"), rect: { x: r.x, y: r.y, right: r.right, bottom: r.bottom } };
    }),
    focus: win ? {
      window: title(win),
      // In the frame (the title bar's buttons), or among the window's own controls.
      frame: !focused.closest(".qt-window-a11y-container"),
      label: focused.getAttribute("aria-label") ?? focused.textContent.trim(),
      tag: focused.tagName.toLowerCase(),
    } : null,
  };
}

const inPage = (s) => s.page.evaluate(windowsInPage);

// Tab (or Shift+Tab), at most `limit` times, until `wanted(focus)`; fails with where the focus went.
async function tabUntil(s, what, wanted, { limit = 40, back = false } = {}) {
  const seen = [];
  for (let i = 0; i < limit; i++) {
    if (back) await s.page.keyboard.down("Shift");
    await s.key("Tab");
    if (back) await s.page.keyboard.up("Shift");
    const { focus } = await inPage(s);
    seen.push(JSON.stringify(focus));
    if (focus && wanted(focus)) return focus;
  }
  assert.fail(`Tab did not reach ${what}; the focus went through:\n  ${seen.join("\n  ")}`);
}

const isClose = (kind) => (f) => f.window === TITLE[kind] && f.frame && f.tag === "button" && f.label === "Chiudi";

test("by keys alone: Tab reaches an exercise window's 'Chiudi', Enter closes the window; Tab moves from window to window", async () => {
  const s = await started();
  try {
    await chooseByKeys(s);
    await tabUntil(s, "FrmOperativo2's 'Chiudi'", isClose("op2"));
    await s.key("Enter");
    await s.until("op2 to close", (shot) => s.pixel(shot, "op2", ...face(OP2.plus.u)) !== "#FFFF00");
    assert.deepEqual((await inPage(s)).windows.map((w) => [w.title, w.active]), [[TITLE.start, true]], "the start window alone, active");
    // It takes keys at once: FrmOperativo2 again, and from its "Chiudi" Tab goes on to the
    // start window, where the keys open frmOperativo1 beside it.
    await chooseByKeys(s);
    await tabUntil(s, "FrmOperativo2's 'Chiudi'", isClose("op2"));
    await s.key("Tab");
    const next = await inPage(s);
    assert.equal(next.focus?.window, TITLE.start, `from 'Chiudi' on to the start window: ${JSON.stringify(next.focus)}`);
    assert.deepEqual(next.windows.filter((w) => w.active).map((w) => w.title), [TITLE.start], "the start window active");
    await chooseByKeys(s, undefined, "picture");
    // Round the three windows: each in turn has the focus, and is the one active.
    const visited = [];
    for (let i = 0; i < 80 && new Set(visited).size < 3; i++) {
      await s.key("Tab");
      const { focus, windows } = await inPage(s);
      if (!focus) continue;
      assert.deepEqual(windows.filter((w) => w.active).map((w) => w.title), [focus.window], "the window with the focus is the active one");
      if (visited.at(-1) !== focus.window) visited.push(focus.window);
    }
    assert.deepEqual(new Set(visited), new Set(Object.values(TITLE)), `Tab went round the windows: ${visited.join(" > ")}`);
  } finally {
    await s.close();
  }
});

test("by keys alone: Shift+Tab from the frame's first button goes back into the window", async () => {
  const s = await started();
  try {
    await chooseByKeys(s, undefined, "picture");
    await tabUntil(s, "frmOperativo1's frame", (f) => f.window === TITLE.op1 && f.frame && f.tag === "button"
      && ["Ingrandisci", "Ripristina"].includes(f.label));
    await tabUntil(s, "frmOperativo1's controls", (f) => f.window === TITLE.op1 && !f.frame, { limit: 1, back: true });
  } finally {
    await s.close();
  }
});

// Every window whole inside the page.
async function assertWindowsInside(s, when) {
  const { view, windows } = await inPage(s);
  assert.ok(windows.length > 0, `windows in the page ${when}`);
  for (const { title, rect } of windows) {
    assert.ok(rect.x >= -0.5 && rect.y >= -0.5 && rect.right <= view.width + 0.5 && rect.bottom <= view.height + 0.5,
      `"${title}" at ${JSON.stringify(rect)} inside the page of ${view.width}x${view.height} ${when}`);
  }
}

const START_NAMES = designedNames("FrmInizio");

// The browser zoomed, and a phone: the page's size in CSS pixels and its pixel ratio. 400% of
// a 1280-pixel page leaves 320 CSS pixels, as WCAG's reflow asks for. WebKit's driver sets no
// pixel ratio: there the page gets only the size in CSS pixels, which is what its layout sees.
const ZOOMED = [
  { name: "at 200%", view: { width: 640, height: 450, deviceScaleFactor: 2 } },
  { name: "at 400%", view: { width: 320, height: 225, deviceScaleFactor: 4 } },
  { name: "on a phone 320 pixels wide", view: { width: 320, height: 568, deviceScaleFactor: 2 } },
];

for (const { name, view } of ZOOMED) {
  const ratio = BROWSER === "webkit" ? "no pixel ratio set" : `pixel ratio ${view.deviceScaleFactor}`;
  test(`${name} (${view.width}x${view.height}, ${ratio}), every window lies whole inside the page and an exercise plays to "Esatto" with the mouse`, async (t) => {
    let s;
    try {
      s = await Session.open(run.browser.browser, run.server.url, { view });
    } catch (e) {
      // MiniBrowser's window, its toolbar above the page, does not shrink to a page 320 wide.
      if (BROWSER !== "webkit" || !/does not take/.test(e.message)) throw e;
      t.skip(`MiniBrowser cannot be made so small (${e.message})`);
      return;
    }
    try {
      if (BROWSER !== "webkit")
        assert.equal(await s.page.evaluate(() => devicePixelRatio), view.deviceScaleFactor, "the page's pixel ratio");
      await until(s, "the start window's controls", (l) => find(l, "radio", START_NAMES["Option3(0)"]));
      await s.settled("the curtains to open");
      await assertWindowsInside(s, name);
      for (const option of ["Option1(0)", "Option2(0)"]) {
        await pressWithMouse(s, "radio", START_NAMES[option]);
        await until(s, `"${START_NAMES[option]}" chosen ${name}`, (l) => find(l, "radio", START_NAMES[option])?.disabled);
      }
      await pressWithMouse(s, "radio", START_NAMES["Option3(0)"]);
      const list = await until(s, `frmOperativo1 open ${name}`, (l) => find(l, "button", OP_NAMES.op1.CmdContaUp) && l);
      await s.settled("frmOperativo1 to settle");
      await assertWindowsInside(s, name);
      assert.equal(await answer(s, "op1", SHOWN.op1(list), pressWithMouse), "Esatto", `the verdict ${name}`);
      await assertWindowsInside(s, `${name}, after the verdict`);
      // For a look at how the windows read there.
      await s.shot(`zoomed-${view.width}x${view.height}-${BROWSER}`);
    } finally {
      await s.close();
    }
  });
}

// The texts a screen reader reads out when they change (a live region: a status, an alert, an
// alert dialog, a log or a timer, or aria-live), each with its text; and every text of the
// layer, with whether it is live. Runs in the page.
function liveTexts() {
  const roots = [document];
  for (let i = 0; i < roots.length; i++)
    for (const el of roots[i].querySelectorAll("*")) if (el.shadowRoot) roots.push(el.shadowRoot);
  const LIVE = '[role=status], [role=alert], [role=alertdialog], [role=log], [role=timer], [role=marquee], [aria-live]:not([aria-live="off"])';
  const elements = roots.flatMap((r) => [...r.querySelectorAll(".qt-window-a11y-container *")]);
  const live = elements.filter((el) => el.matches(LIVE) && !el.closest("[hidden]"));
  window.bexaloLiveSeen ??= new Map();
  const changed = live.filter((el) => window.bexaloLiveSeen.get(el) !== el.textContent).map((el) => el.textContent.trim());
  window.bexaloLiveSeen = new Map(live.map((el) => [el, el.textContent]));
  const texts = elements.filter((el) => el.children.length === 0 && el.textContent.trim())
    .map((el) => ({ text: el.textContent.trim(), live: !!el.closest(LIVE) }));
  return { changed, texts };
}

// Every element of the layer whose text is `text`, told as a failure message needs it: its tag,
// role and aria-live, whether it or a parent is hidden, the window it lies in, and the text the
// last liveTexts saw in it. Runs in the page.
function whereIsText(text) {
  const roots = [document];
  for (let i = 0; i < roots.length; i++)
    for (const el of roots[i].querySelectorAll("*")) if (el.shadowRoot) roots.push(el.shadowRoot);
  return roots.flatMap((r) => [...r.querySelectorAll(".qt-window-a11y-container *")])
    .filter((el) => el.textContent.trim() === text)
    .map((el) => ({
      tag: el.tagName.toLowerCase(), role: el.getAttribute("role"), live: el.getAttribute("aria-live"),
      hidden: !!el.closest("[hidden]"),
      window: el.closest(".qt-window")?.querySelector(".window-name")?.textContent ?? null,
      seen: window.bexaloLiveSeen?.has(el) ? window.bexaloLiveSeen.get(el) : "not seen",
    }));
}

// Marks every element of the layer of the window titled `title` as that window's; returns the
// elements of the layer that a window marked so before, still in the page. Runs in the page.
function elementsOfClosedWindows(title) {
  const roots = [document];
  for (let i = 0; i < roots.length; i++)
    for (const el of roots[i].querySelectorAll("*")) if (el.shadowRoot) roots.push(el.shadowRoot);
  const windows = roots.flatMap((r) => [...r.querySelectorAll(".qt-window")]);
  const layer = (w) => [...w.querySelectorAll(".qt-window-a11y-container *")];
  const kept = windows.flatMap(layer).filter((el) => el.bexaloWindow)
    .map((el) => `${el.tagName.toLowerCase()} "${el.getAttribute("aria-label") ?? el.textContent.trim().slice(0, 40)}" of ${el.bexaloWindow}, ${el.getAttribute("role") ?? "no role"}`);
  for (const w of windows)
    if (w.querySelector(".window-name")?.textContent === title) for (const el of layer(w)) el.bexaloWindow = title;
  return kept;
}

// The layer finds a control's element by the address of its interface, which a control made
// later may take once the first is deleted: the exercise windows, opened and closed in turn, each
// with new controls of its own, give the new controls every chance to meet a gone one's address.
test("an exercise window opened after others were closed has only elements of its own in the page, none of theirs", async () => {
  const s = await started();
  try {
    for (const direction of ["picture", "abacus", "picture", "abacus", "picture"]) {
      const kind = await openExercise(s, direction, 1);
      assert.deepEqual(await s.page.evaluate(elementsOfClosedWindows, TITLE[kind]), [],
        `the elements of closed windows in the page, with ${kind} open`);
      await closeWindow(s, kind);
    }
  } finally {
    await s.close();
  }
});

test("after 'A V A N T I' only the new exercise's number is read out (the verdict emptied); no fixed text is live", async () => {
  const s = await started();
  try {
    const { texts } = await s.page.evaluate(liveTexts);
    const fixed = texts.filter((t) => /BEXALO|^Vers\./.test(t.text));
    assert.ok(fixed.length >= 2, `the title and the version among the texts: ${JSON.stringify(texts)}`);
    assert.deepEqual(fixed.filter((t) => t.live), [], "no fixed text is live");
    for (const direction of ["picture", "abacus"]) {
      const kind = await openExercise(s, direction, 1);
      await playRight(s, kind);
      const names = OP_NAMES[kind];
      await s.page.evaluate(liveTexts);
      await s.click(kind, ...WINDOWS[kind].ui.next);
      const number = `${names.LblOperazione}: 2`;
      await s.page.waitForFunction((n) => {
        const roots = [document];
        for (let i = 0; i < roots.length; i++)
          for (const el of roots[i].querySelectorAll("*")) if (el.shadowRoot) roots.push(el.shadowRoot);
        return roots.some((r) => [...r.querySelectorAll(".qt-window-a11y-container *")].some((el) => el.textContent.trim() === n));
      }, { timeout: PATIENCE_MS }, number);
      const where = await s.page.evaluate(whereIsText, number);
      const { changed } = await s.page.evaluate(liveTexts);
      // What was emptied says nothing more than its name: no screen reader reads it out.
      const emptied = new Set(["", ...Object.values(names)]);
      assert.deepEqual(changed.filter((t) => !emptied.has(t)), [number],
        `in ${kind}, the live texts that changed: ${JSON.stringify(changed)}; "${number}" in the page: ${JSON.stringify(where)}`);
      assert.ok(changed.includes(names.LblEsito), `the verdict emptied in ${kind}: ${JSON.stringify(changed)}`);
      await closeWindow(s, kind);
    }
  } finally {
    await s.close();
  }
});
