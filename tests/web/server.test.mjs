// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The site from a server that sends its files wrongly: each file of the site in turn with a
// wrong type (application/octet-stream, as an nginx without its mime.types sends it; with
// X-Content-Type-Options: nosniff where only that makes the browser refuse it), and each one
// missing. Each case is one load of the page: it never stays white or "loading", the windows
// show in the browser window whenever the program can run, and the line at the top says, in
// Italian and to a screen reader, what the server sends wrongly. The types docs/web.md gives
// the technician are those the test server sends and the page asks for.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { serve, siteInBrowser, Session, SIZES, bbox, site, root, PATIENCE_MS } from "./lib.mjs";
import { startWindow, openExercise, answerRight } from "./play.mjs";

const run = siteInBrowser();

const OCTET = "application/octet-stream";
const sentAs = (name, type = OCTET) => ["--type", `${name}=${type}`];
const NOSNIFF = ["--nosniff"];
const missing = (name) => ["--missing", name];
// What the line says, less its pointer to docs/web.md (checked on every line).
const wrongType = (name, right) => new RegExp(`^Il server invia ${name.replace(".", "\\.")} come "${OCTET}" invece di "${right}": va corretto il tipo nel server\\.$`);
const notFound = (name) => new RegExp(`^Il server non invia ${name.replace(".", "\\.")} \\(errore 404\\): la cartella del sito va ricopiata intera\\.$`);
const LOADER = /^Il server non invia loader\.js come script: manca, o il suo tipo non è "text\/javascript"\.$/;

// server: serve-web.py's options. line: what the line says, or null for none. runs: the program
// starts (its windows are then checked), else the page shows it cannot, or, where its own script
// is what did not come (noPage), only the line says so. sound: what the chime becomes once one
// exercise is played (the program fetches it then).
const CASES = [
  { name: "a server that sends every file right", server: [], runs: true, line: null },
  { name: `page.css as ${OCTET}`, server: sentAs("page.css"), runs: true, line: wrongType("page.css", "text/css") },
  { name: "page.css missing", server: missing("page.css"), runs: true, line: notFound("page.css") },
  { name: `loader.js as ${OCTET}, nosniff`, server: [...sentAs("loader.js"), ...NOSNIFF], runs: false, line: LOADER },
  { name: "loader.js missing", server: missing("loader.js"), runs: false, line: LOADER },
  {
    name: `page.js as ${OCTET}, nosniff`, server: [...sentAs("page.js"), ...NOSNIFF], runs: false, noPage: true,
    line: wrongType("page.js", "text/javascript"),
  },
  { name: "page.js missing", server: missing("page.js"), runs: false, noPage: true, line: notFound("page.js") },
  { name: `bexalo.js as ${OCTET}, nosniff`, server: [...sentAs("bexalo.js"), ...NOSNIFF], runs: false, line: wrongType("bexalo.js", "text/javascript") },
  { name: "bexalo.js missing", server: missing("bexalo.js"), runs: false, line: notFound("bexalo.js") },
  // Without nosniff the browser runs a script of any type but a few (images, sound, video).
  {
    name: `the three scripts as ${OCTET}, without nosniff`,
    server: [...sentAs("loader.js"), ...sentAs("page.js"), ...sentAs("bexalo.js")], runs: true, line: null,
  },
  { name: `bexalo.wasm as ${OCTET}, nosniff`, server: [...sentAs("bexalo.wasm"), ...NOSNIFF], runs: true, line: null },
  { name: "bexalo.wasm missing", server: missing("bexalo.wasm"), runs: false, line: notFound("bexalo.wasm") },
  { name: `positivo.wav as ${OCTET}`, server: sentAs("positivo.wav"), runs: true, sound: "ready", line: null },
  { name: "positivo.wav missing", server: missing("positivo.wav"), runs: true, sound: "silent", line: notFound("positivo.wav") },
  { name: `favicon.ico as ${OCTET}`, server: sentAs("favicon.ico"), runs: true, line: null },
  { name: "favicon.ico missing", server: missing("favicon.ico"), runs: true, line: notFound("favicon.ico") },
];

// What the page shows: its line (shown, its text, role, box), which of its messages and screen
// show, and the screen's box.
function pageState() {
  const box = (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height };
  };
  const line = document.getElementById("avviso-server");
  const shown = (id) => !document.getElementById(id).hidden;
  return {
    line: shown("avviso-server") ? document.getElementById("guasti").textContent : null,
    lineText: line.textContent, role: line.getAttribute("role"), lineBox: box(line),
    loading: shown("caricamento"), error: shown("errore"), screen: shown("schermo"),
    errorText: document.getElementById("testo-errore").textContent, screenBox: box(document.getElementById("schermo")),
    view: { w: innerWidth, h: innerHeight },
  };
}

// Until the page has shown what it will: its line, its screen, or that it cannot start.
async function settledState(s, c) {
  if (c.line || !c.runs)
    await s.page.waitForFunction(() => !document.getElementById("avviso-server").hidden && document.getElementById("guasti").textContent
      && document.getElementById("caricamento").hidden, { timeout: PATIENCE_MS });
  else
    await s.page.waitForFunction(() => !document.getElementById("schermo").hidden, { timeout: PATIENCE_MS });
  if (c.runs) {
    // The icon is asked for once the program runs; what the answer shows is on the next frames.
    await s.page.waitForFunction(() => performance.getEntriesByType("resource")
      .some((e) => e.initiatorType === "fetch" && e.name.endsWith("/favicon.ico") && e.responseEnd > 0), { timeout: PATIENCE_MS });
    await s.drawn();
  }
  return s.page.evaluate(pageState);
}

// The start window, seen in the program's screen: the whole of it (at its size, with its frame
// and title band), centred across the screen.
async function assertStartWindowSeen(s, screen) {
  const area = { x: Math.round(screen.x), y: Math.round(screen.y), w: Math.round(screen.w), h: Math.round(screen.h) };
  let last = "";
  return s.until("the start window in the screen", (sh) => {
    const b = bbox(sh, area);
    const key = JSON.stringify(b);
    const fits = b && b.w >= SIZES.start.w && b.w <= SIZES.start.w + 20 && b.h >= SIZES.start.h + 10
      && b.h <= SIZES.start.h + 60 && Math.abs(b.x + b.w / 2 - (area.x + area.w / 2)) <= 2
      && b.y >= area.y && b.y + b.h <= area.y + area.h;
    const stable = fits && key === last;
    last = key;
    return stable;
  });
}

for (const c of CASES) {
  test(c.name, async () => {
    const server = await serve(site, c.server);
    const s = await Session.open(run.browser.browser, server.url);
    try {
      if (c.sound) {
        await startWindow(s);
        // The chime is fetched once a right answer is verified. (Where it is missing, the line
        // then moves the windows down below it: they are not looked at again.)
        await answerRight(s, await openExercise(s, "picture", 1));
        await s.page.waitForFunction((state) => window.bexaloSoundState === state, { timeout: PATIENCE_MS }, c.sound);
      }
      const state = await settledState(s, c);
      if (c.line) {
        assert.match(state.line, c.line);
        assert.match(state.lineText, / Per chi gestisce il sito: docs\/web\.md di bexalo, "Files and types"\.$/);
        assert.equal(state.role, "alert", "a screen reader says the line");
        const { x, y, w, h } = state.lineBox;
        // (Without page.js, inside the body's own margin.)
        assert.ok(x <= 8 && w >= state.view.w - 16 && y < 20 && h >= 10, `the line across the top: ${JSON.stringify(state.lineBox)}`);
      } else {
        assert.equal(state.line, null, `no line, yet it says: ${state.line}`);
      }
      assert.equal(state.loading, false, "not loading for ever");
      if (c.runs) {
        assert.equal(state.screen, true, "the program's screen shows");
        // The screen fills the browser window, below the line.
        const { x, y, w, h } = state.screenBox;
        const top = c.line ? state.lineBox.y + state.lineBox.h : 0;
        assert.ok(x === 0 && w === state.view.w && (c.line ? y >= top && y < state.view.h / 10 : y === 0)
          && Math.abs(y + h - state.view.h) < 0.5,
          `the screen fills the page below ${top}: ${JSON.stringify(state.screenBox)}`);
        // (Where an exercise was played, its window covers the start window.)
        if (!c.sound) {
          const shot = await assertStartWindowSeen(s, state.screenBox);
          if (c.line) shot.save("server-" + c.name.replace(/\W+/g, "-"));
        }
      } else {
        assert.equal(state.screen, false);
        assert.equal(state.error, !c.noPage, "the page's message that bexalo cannot start");
        if (state.error) assert.match(state.errorText, /^bexalo non si può avviare: il motivo è scritto in alto\.$/);
      }
      assert.deepEqual(await s.refusedByPolicy(), [], "nothing refused by the site's policy");
    } finally {
      await s.close();
      server.close();
    }
  });
}

// A server (or a line) that stops halfway through the program's WebAssembly: the page does not
// load for ever. Once it has waited for the files (loader.js, bexaloWait), its line at the top
// says, in Italian and to a screen reader, that bexalo has not started and what to try, and
// points to the section of docs/web.md that says more.
test("bexalo.wasm stopping halfway: the page says bexalo has not started, and what to try", async () => {
  const server = await serve(site, ["--stall", "bexalo.wasm"]);
  const s = await Session.open(run.browser.browser, server.url);
  try {
    const wait = await s.page.evaluate(() => bexaloWait.files);
    await s.page.waitForFunction(() => !document.getElementById("avviso-avvio").hidden, { timeout: wait + 30000 });
    const state = await s.page.evaluate(() => {
      const line = document.getElementById("avviso-avvio");
      const r = line.getBoundingClientRect();
      const shown = (id) => !document.getElementById(id).hidden;
      return {
        text: line.textContent, role: line.getAttribute("role"), box: { x: r.x, y: r.y, w: r.width, h: r.height },
        view: innerWidth, serverLine: shown("avviso-server"), loading: shown("caricamento"), error: shown("errore"),
        screen: shown("schermo"), errorText: document.getElementById("testo-errore").textContent,
      };
    });
    assert.match(state.text, /^bexalo non è ancora partito\. Su una linea lenta, o condivisa da tutta la classe, può volerci qualche minuto: aspettate senza ricaricare\. Se dopo alcuni minuti la pagina è ancora così, ricaricatela; se bexalo non parte neanche dopo, provate con un altro browser\. Per il tecnico: docs\/web\.md di bexalo, "If bexalo does not start"\.$/);
    assert.equal(state.role, "alert", "a screen reader says the line");
    assert.ok(state.box.x <= 8 && state.box.w >= state.view - 16 && state.box.y < 20 && state.box.h >= 10,
      `the line across the top: ${JSON.stringify(state.box)}`);
    assert.deepEqual([state.loading, state.error, state.screen, state.serverLine], [false, true, false, false],
      "the page's message instead of loading; no line about the server's files, which came right");
    assert.equal(state.errorText, "bexalo non è ancora partito: cosa provare è scritto in alto.");
    assert.match(readFileSync(path.join(root, "docs/web.md"), "utf8"), /^### If bexalo does not start$/m,
      "the section the line points to");
    assert.deepEqual(await s.refusedByPolicy(), [], "nothing refused by the site's policy");
  } finally {
    await s.close();
    server.close();
  }
});

// The type docs/web.md has the technician give each kind of file, in the nginx and the Apache
// lines, is the one the test server sends and the page asks for when it says what is wrong.
test("the types of docs/web.md are those the server sends and the page asks for", async () => {
  const docs = readFileSync(path.join(root, "docs/web.md"), "utf8");
  const nginx = {}, apache = {};
  const block = /^types \{\n([^}]*)\}$/m.exec(docs);
  assert.ok(block, "docs/web.md has the nginx types block");
  for (const [, type, extensions] of block[1].matchAll(/^\s*(\S+)\s+([^;]+);$/gm))
    for (const e of extensions.trim().split(/\s+/)) nginx[e] = type;
  for (const [, type, e] of docs.matchAll(/^AddType (\S+) \.(\w+)$/gm)) apache[e] = type;
  const s = await Session.open(run.browser.browser, run.server.url);
  try {
    const asked = await s.page.evaluate(() => bexaloTypes);
    const extensions = [...new Set(readdirSync(site).filter((f) => !/\.(br|gz)$/.test(f)).map((f) => path.extname(f).slice(1)))];
    assert.ok(extensions.length >= 7, `the site's kinds of file: ${extensions}`);
    for (const e of extensions) {
      const file = readdirSync(site).find((f) => path.extname(f) === "." + e);
      const sent = await s.page.evaluate(async (name) =>
        (await fetch(name, { method: "HEAD" })).headers.get("Content-Type").split(";")[0], file);
      assert.equal(nginx[e], sent, `nginx's type for .${e}`);
      assert.equal(apache[e], sent, `Apache's type for .${e}`);
      if (asked[e]) assert.equal(asked[e][0], sent, `the type the page asks for .${e}`);
    }
  } finally {
    await s.close();
  }
});
