// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The page as a screen reader finds it: the controls of bexalo's windows by their roles and
// names, and each activated as a screen reader activates it (the element's default action, a
// click on the element itself), never by a place on the screen. In Chromium the roles, names,
// descriptions and states come from the browser's own accessibility tree (DevTools'
// Accessibility domain); Firefox's and WebKit's drivers offer no such tree, and there they are
// read from the elements the program puts in the page for it, by the rules of HTML and ARIA
// that those browsers apply: the `role`, the element's own kind (a button, a radio button),
// `aria-label`, the text of a text, `aria-description`.
import assert from "node:assert/strict";
import { BROWSER, PATIENCE_MS } from "./lib.mjs";
import { formDesigns } from "./designs.mjs";

// A control: { role, name, description, checked, disabled, focused }. Roles are ARIA's:
// "button", "radio", "group", "img", "dialog", and "text" for a text.
const CHROMIUM_ROLES = { image: "img", StaticText: "text", alertdialog: "dialog" };
const ROLES = new Set(["button", "radio", "checkbox", "group", "img", "dialog", "text"]);

// The elements of the layer, in the page's order, with what each says; runs in the page.
function layerInPage(pick) {
  const out = [];
  const roots = [];
  const collect = (root) => {
    for (const el of root.querySelectorAll("*")) {
      if (el.shadowRoot) {
        roots.push(el.shadowRoot);
        collect(el.shadowRoot);
      }
    }
  };
  collect(document);
  for (const root of roots) {
    for (const container of root.querySelectorAll(".qt-window-a11y-container")) {
      const win = container.closest(".qt-window");
      if (win && win.style.display === "none") continue;
      for (const el of container.querySelectorAll("*")) {
        if (el.closest("[hidden]")) continue;
        const tag = el.tagName.toLowerCase();
        // A text is an element of no role of its own that holds only text, or a status (a
        // text that is read out again when it changes).
        const own = el.getAttribute("role");
        const plainText = tag === "div" && !el.children.length && !el.hasAttribute("aria-label");
        const role = own === "status" ? "text"
          : own || (tag === "button" ? "button" : tag === "input" ? el.type : plainText ? "text" : "generic");
        const node = {
          role: role === "alertdialog" ? "dialog" : role,
          name: (role === "text" ? el.textContent : el.getAttribute("aria-label") || "").trim(),
          description: el.getAttribute("aria-description") || "",
          checked: tag === "input" ? el.checked : false,
          disabled: el.getAttribute("aria-disabled") === "true",
          focused: root.activeElement === el,
        };
        if (pick && node.role === pick.role && node.name === pick.name) {
          // Where it lies on the page, or the screen reader's activation.
          if (pick.rect) {
            const box = (e) => {
              const r = e.getBoundingClientRect();
              return { x: r.x, y: r.y, width: r.width, height: r.height };
            };
            return [{ ...node, rect: box(el), window: box(win.querySelector(".qt-window-a11y-container")) }];
          }
          el.click();
          return [node];
        }
        out.push(node);
      }
    }
  }
  return pick ? [] : out;
}

// The controls the page holds now, in its order.
export async function controls(s) {
  if (BROWSER !== "chromium") {
    return (await s.page.evaluate(layerInPage, null)).filter((n) => ROLES.has(n.role));
  }
  return (await axNodes(s)).map(({ node }) => node);
}

async function cdpOf(s) {
  if (!s.cdp) {
    s.cdp = await s.page.createCDPSession();
    await s.cdp.send("Accessibility.enable");
  }
  return s.cdp;
}

// The DOM nodes of the program's accessibility layer, the elements inside each window's
// `qt-window-a11y-container` (not the page's own, nor Qt's window frames).
async function layerNodes(cdp) {
  const { root } = await cdp.send("DOM.getDocument", { depth: -1, pierce: true });
  const ids = new Set();
  const walk = (node, inside) => {
    if (inside) ids.add(node.backendNodeId);
    const attrs = node.attributes || [];
    const here = inside || attrs.some((a, i) => i % 2 === 0 && a === "class" && / ?qt-window-a11y-container ?/.test(attrs[i + 1]));
    for (const child of [...(node.children || []), ...(node.shadowRoots || [])]) walk(child, here);
  };
  walk(root, false);
  return ids;
}

// Chromium's own accessibility tree, the nodes of the layer with a role of ROLES and their DOM
// nodes.
async function axNodes(s) {
  const cdp = await cdpOf(s);
  const layer = await layerNodes(cdp);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const out = [];
  for (const n of nodes) {
    if (n.ignored || !layer.has(n.backendDOMNodeId)) continue;
    const raw = n.role?.value;
    const role = CHROMIUM_ROLES[raw] || raw;
    if (!ROLES.has(role)) continue;
    const prop = (name) => n.properties?.find((p) => p.name === name)?.value?.value;
    out.push({
      backend: n.backendDOMNodeId,
      node: {
        role,
        name: String(n.name?.value ?? "").trim(),
        description: String(n.description?.value ?? ""),
        checked: prop("checked") === "true" || prop("checked") === true,
        disabled: prop("disabled") === true,
        focused: prop("focused") === true,
      },
    });
  }
  return out;
}

// Activates the control of that role and name, as a screen reader does.
export async function activate(s, role, name) {
  if (BROWSER !== "chromium") {
    const done = await s.page.evaluate(layerInPage, { role, name });
    if (!done.length) throw new Error(`no ${role} "${name}" in the page to activate`);
    return;
  }
  const found = (await axNodes(s)).find(({ node }) => node.role === role && node.name === name);
  if (!found) throw new Error(`no ${role} "${name}" in the accessibility tree to activate`);
  const cdp = await cdpOf(s);
  const { object } = await cdp.send("DOM.resolveNode", { backendNodeId: found.backend });
  await cdp.send("Runtime.callFunctionOn", { objectId: object.objectId, functionDeclaration: "function () { this.click(); }" });
  await cdp.send("Runtime.releaseObject", { objectId: object.objectId });
}

// Polls the controls until `test(list)` gives something; fails naming `what` and what was there.
export async function until(s, what, test, timeoutMs = PATIENCE_MS) {
  const end = performance.now() + timeoutMs;
  let list = [];
  while (performance.now() < end) {
    list = await controls(s);
    const found = test(list);
    if (found) return found;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}; the page held:\n` + list.map((n) => `  ${n.role} "${n.name}"`).join("\n"));
}

export const find = (list, role, name) => list.find((n) => n.role === role && n.name === name);

// What a window's design calls its controls, { "Option1(0)": name, ... }, for those it names.
export function designedNames(form) {
  const names = {};
  for (const [key, c] of Object.entries(formDesigns()[form].controls))
    if (c.accessibleName) names[key] = c.accessibleName;
  return names;
}

// Presses the control of that role and name with the mouse, at the middle of its element, where
// the program has put it over its widget; the element must lie inside its window's client area,
// and the middle inside the page.
export async function pressWithMouse(s, role, name) {
  const [found] = await s.page.evaluate(layerInPage, { role, name, rect: true });
  if (!found) throw new Error(`no ${role} "${name}" in the page to press`);
  const { x, y, width, height } = found.rect;
  const w = found.window;
  assert.ok(x >= w.x - 0.5 && y >= w.y - 0.5 && x + width <= w.x + w.width + 0.5 && y + height <= w.y + w.height + 0.5,
    `${role} "${name}" at ${JSON.stringify(found.rect)} lies inside its window's client area ${JSON.stringify(w)}`);
  const view = await s.page.evaluate(() => [innerWidth, innerHeight]);
  const at = { x: x + width / 2, y: y + height / 2 };
  assert.ok(width > 0 && height > 0 && at.x >= 0 && at.y >= 0 && at.x < view[0] && at.y < view[1],
    `${role} "${name}" at ${JSON.stringify(found.rect)} lies inside the page of ${view.join("x")}`);
  await s.page.mouse.click(at.x, at.y);
}

const PLACES = ["h", "da", "u"];
const PLUS = { h: "CmdContaHp", da: "CmdContaDap", u: "CmdContaUp" };
export const OP_NAMES = { op1: designedNames("frmOperativo1"), op2: designedNames("FrmOperativo2") };

// What the window describes, { h, da, u }: the counts of its picture columns, and of its abacus.
function columns(list) {
  const count = (word) => {
    const d = list.map((n) => n.description.match(new RegExp(`^${word}: (\\d+)$`))).find(Boolean);
    assert.ok(d, `a column described as "${word}: N" in ${JSON.stringify(list.map((n) => n.description))}`);
    return Number(d[1]);
  };
  return { h: count("Centinaia"), da: count("Decine"), u: count("Unità") };
}

function abacus(list) {
  const d = list.map((n) => n.description.match(/^Abaco: (\d+) centinai[oa], (\d+) decin[ae], (\d+) unità$/)).find(Boolean);
  assert.ok(d, `the abacus described in ${JSON.stringify(list.map((n) => n.description))}`);
  return { h: Number(d[1]), da: Number(d[2]), u: Number(d[3]) };
}

// frmOperativo1 shows the number in pictures and the pupil builds it on the abacus;
// FrmOperativo2 the other way round.
export const SHOWN = { op1: columns, op2: abacus };
export const BUILT = { op1: abacus, op2: columns };
export const same = (a, b) => PLACES.every((p) => a[p] === b[p]);

// Builds `counts` with the "+" buttons, one press at a time as a pupil makes them (`press`, the
// screen reader's activation unless named), each heard on what the window then describes; then
// verifies, and reads the verdict.
export async function answer(s, kind, counts, press = activate) {
  const names = OP_NAMES[kind];
  const built = { h: 0, da: 0, u: 0 };
  for (const place of PLACES) {
    while (built[place] < counts[place]) {
      await press(s, "button", names[PLUS[place]]);
      built[place]++;
      await until(s, `${JSON.stringify(built)} built`, (l) => same(BUILT[kind](l), built));
    }
  }
  await press(s, "button", names.CmdVerifica);
  const verdict = new RegExp(`^${names.LblEsito}: (Esatto|Errato)$`);
  return until(s, "the verdict", (l) => l.map((n) => n.role === "text" && n.name.match(verdict)).find(Boolean)?.[1]);
}
