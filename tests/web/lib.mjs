// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// What the browser tests share: the site served on 127.0.0.1, Debian's Chromium or Firefox ESR
// driven by puppeteer-core or WebKitGTK driven through its WebDriver (webkit.mjs), screenshots
// read pixel by pixel, and the windows of bexalo found in the page. Window coordinates are the
// client pixels of the desktop end-to-end tests.
import { execFileSync, spawn } from "node:child_process";
import http from "node:http";
import { before, after } from "node:test";
import { existsSync, mkdtempSync, rmSync, writeFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import puppeteer from "puppeteer-core";
import { PNG } from "pngjs";
import { launchWebKit } from "./webkit.mjs";
import { windowSizes } from "./designs.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
export const root = path.resolve(here, "../..");
export const site = process.env.BEXALO_WEB_SITE || path.join(root, "build-web/site");
// The site with the program linked with the whole fonts (fonts.test.mjs), which
// scripts/test/web-part.sh stages and names.
export const wholeFontsSite = process.env.BEXALO_WEB_WHOLE_FONTS_SITE || path.join(root, "build-web/whole-fonts-site");
// The one file, opened from the disk.
export const oneFile = process.env.BEXALO_WEB_ONE_FILE || path.join(root, "build-web/bexalo.html");
export const artifacts = process.env.BEXALO_WEB_ARTIFACTS || path.join(root, "build-web/test-artifacts");

// Writes the file named `row` of the players' table of sound files (tests/fakes/WavFiles.h) to
// `file`, with the Linux build's tool.
export function writeSoundFile(row, file) {
  const tool = path.join(process.env.BEXALO_BUILD || path.join(root, "build"), "write_sound_file");
  if (!existsSync(tool)) throw new Error(`${tool} is missing: build the Linux build first (./test does)`);
  execFileSync(tool, [row, file], { stdio: "inherit" });
}

// Client sizes (pixels) of the three windows, SIZES.start, .op1 and .op2 ({ w, h }), from their
// designs; read when first used.
let sizes = null;
const sized = (kind) => (sizes ??= windowSizes())[kind];
export const SIZES = {
  get start() { return sized("start"); },
  get op1() { return sized("op1"); },
  get op2() { return sized("op2"); },
};
export const VIEW = { width: 1280, height: 900 };

// How long a test waits for what the program or its page should come to show. A wait ends as soon
// as that is seen, so only a failure pays for a long one; a loaded machine is many times slower
// than an idle one (WebKit runs the program in its WebAssembly interpreter in these tests: a start
// window that an idle machine shows in 2 s once took over 25 s beside other builds).
export const PATIENCE_MS = 60000;

// The static server of the site, on a free port; `options` are serve-web.py's (--gzip-only).
export async function serve(folder = site, options = []) {
  const child = spawn("python3", [path.join(root, "scripts/test/serve-web.py"), folder, "0", ...options], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const url = await new Promise((resolve, reject) => {
    child.stdout.once("data", (d) => resolve(String(d).trim()));
    child.once("exit", (code) => reject(new Error("server ended: " + code)));
  });
  return { url, close: () => child.kill() };
}

// The site at `target` through a door of the test's own: every request passes as it is, answer
// and headers unchanged, but the program's WebAssembly (any *.wasm) only once `open()` is called,
// so the program cannot start before then. WebKit's driver runs a test's script only once the page
// has loaded (webkit.mjs), and the program may start at any time after that: a test that must be
// in the page before the program starts holds it back so, in every engine alike.
export async function heldProgram(target) {
  let open;
  const opened = new Promise((resolve) => (open = resolve));
  const server = http.createServer((request, answer) => {
    const pass = () => {
      const onward = http.request(new URL(request.url, target), { method: request.method, headers: request.headers }, (back) => {
        answer.writeHead(back.statusCode, back.headers);
        back.pipe(answer);
      });
      onward.on("error", (e) => answer.destroy(e));
      request.pipe(onward);
    };
    if (new URL(request.url, target).pathname.endsWith(".wasm")) opened.then(pass);
    else pass();
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const close = () => {
    open();
    server.closeAllConnections();
    server.close();
  };
  return { url: `http://127.0.0.1:${server.address().port}/`, open, close };
}

// The browser the tests drive: "chromium" (the default), "firefox" or "webkit", from
// BEXALO_BROWSER.
export const BROWSER = process.env.BEXALO_BROWSER || "chromium";

// For a test file that plays the site: its server and the browser, started before the file's
// first test and ended after its last (run.server, run.browser).
export function siteInBrowser() {
  const run = {};
  before(async () => {
    run.server = await serve();
    run.browser = await launch(BROWSER);
  });
  after(async () => {
    await run.browser?.close();
    run.server?.close();
  });
  return run;
}

// A browser, headless, with a profile of its own that is thrown away afterwards: Debian's
// Chromium through its DevTools protocol, Debian's Firefox ESR through WebDriver BiDi, or
// WebKitGTK's MiniBrowser through WebKitWebDriver. `extraArgs` go to Chromium's command line;
// `webkit` are launchWebKit's options (webkit.mjs).
export async function launch(browser = BROWSER, extraArgs = [], webkit = {}) {
  if (browser === "firefox") return launchFirefox();
  if (browser === "webkit") return launchWebKitOnX(webkit);
  if (browser !== "chromium") throw new Error(`no such browser to test: ${browser}`);
  const profile = mkdtempSync(path.join(tmpdir(), "bexalo-chromium-"));
  const chromium = await puppeteer.launch({
    executablePath: process.env.BEXALO_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: [
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      `--user-data-dir=${profile}`, `--window-size=${VIEW.width},${VIEW.height}`,
      "--autoplay-policy=user-gesture-required", ...extraArgs,
    ],
    defaultViewport: null,
  });
  const close = async () => {
    await chromium.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser: chromium, name: browser, close };
}

// Firefox ESR, headless (puppeteer makes and removes its profile). The program draws on 2D
// canvases and needs no WebGL, so Firefox needs no display's GL either.
async function launchFirefox() {
  const firefox = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.BEXALO_FIREFOX || "/usr/bin/firefox-esr",
    headless: true,
    args: [`--width=${VIEW.width}`, `--height=${VIEW.height}`],
    defaultViewport: null,
  });
  return { browser: firefox, name: "firefox", close: () => firefox.close() };
}

// WebKitGTK's MiniBrowser is a GTK window with its toolbar above the page: it needs an X server
// (one of its own where no display is set), larger than the largest page the tests ask for.
async function launchWebKitOnX(options) {
  const xvfb = process.env.DISPLAY ? null : await startXvfb("2560x1600x24");
  try {
    const webkit = await launchWebKit(xvfb ? xvfb.display : process.env.DISPLAY, options);
    const close = async () => {
      try {
        await webkit.close();
      } finally {
        await xvfb?.stop();
      }
    };
    return { browser: webkit, name: "webkit", close };
  } catch (e) {
    await xvfb?.stop();
    throw e;
  }
}

// An X server in memory on a free display, which it names itself (-displayfd). Without -noreset
// it resets whenever its last client leaves and drops whoever connects meanwhile; a browser
// started beside short-lived clients of its own (Firefox probes the display's GL in a process of
// its own) can lose its display so: Firefox once crashed at launch with "Error flushing display".
async function startXvfb(screen) {
  const child = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  const display = await new Promise((resolve, reject) => {
    let text = "";
    child.stdio[3].on("data", (d) => {
      text += d;
      if (text.includes("\n")) resolve(":" + text.trim());
    });
    child.once("error", reject);
    child.once("exit", (code) => reject(new Error("Xvfb ended: " + code)));
  });
  // Stopping waits until the server has gone, so that none outlives the browser it served.
  const ended = new Promise((resolve) => child.once("exit", resolve));
  const stop = () => {
    if (child.exitCode === null && child.signalCode === null) child.kill();
    return ended;
  };
  return { display, stop };
}

// A screenshot as an image whose pixels can be read.
export class Shot {
  constructor(png) {
    this.png = PNG.sync.read(png);
    this.raw = png;
  }
  get width() { return this.png.width; }
  get height() { return this.png.height; }
  pixel(x, y) {
    const i = (this.png.width * Math.round(y) + Math.round(x)) * 4;
    const d = this.png.data;
    return "#" + [d[i], d[i + 1], d[i + 2]].map((v) => v.toString(16).padStart(2, "0")).join("").toUpperCase();
  }
  // How many pixels of the colour lie in the rectangle.
  count(colour, x, y, w, h) {
    let n = 0;
    for (let j = y; j < y + h; j++)
      for (let i = x; i < x + w; i++)
        if (this.pixel(i, j) === colour) n++;
    return n;
  }
  has(colour, x, y, w, h) { return this.count(colour, x, y, w, h) > 0; }
  save(name) {
    mkdirSync(artifacts, { recursive: true });
    writeFileSync(path.join(artifacts, name + ".png"), this.raw);
  }
}

// Addresses a page that is to make no network request may still load.
const OFFLINE = /^(file|data|blob):/;

// One load of the page in a fresh browser context, with a count of the sounds started. With
// `offline`, every request for any other address than file:, data: or blob: is refused and
// kept in `refused`.
export class Session {
  // `before`, a function or [function, ...its arguments], is run in the page before its own
  // scripts (in WebKit once the page has loaded: webkit.mjs).
  static async open(browser, url, { touch = false, offline = false, view = VIEW, before = null } = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const refused = [];
    // WebDriver cannot watch requests: in WebKit the tests look at the page's own resource list.
    if (offline && page.setRequestInterception) {
      await page.setRequestInterception(true);
      page.on("request", (r) => {
        if (OFFLINE.test(r.url())) return r.continue();
        refused.push(r.url());
        return r.abort("blockedbyclient");
      });
    }
    await page.setViewport({ ...view, hasTouch: touch });
    await page.evaluateOnNewDocument(() => {
      // What the page's Content-Security-Policy refused.
      window.bexaloRefusedByPolicy = [];
      addEventListener("securitypolicyviolation",
        (e) => window.bexaloRefusedByPolicy.push(`${e.effectiveDirective} ${e.blockedURI}`));
      // What the page reported as errors (a crash of the program among them), for a failure
      // to tell. (In WebKit only from the page's load on: webkit.mjs.)
      window.bexaloErrors = [];
      const error = console.error;
      console.error = (...args) => {
        window.bexaloErrors.push(args.map(String).join(" ").slice(0, 500));
        return error.apply(console, args);
      };
      window.bexaloSoundsStarted = 0;
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...args) {
        window.bexaloSoundsStarted++;
        return start.apply(this, args);
      };
    });
    if (before) await page.evaluateOnNewDocument(...(Array.isArray(before) ? before : [before]));
    const s = new Session(page, context, url, view);
    s.refused = refused;
    await page.goto(url, { waitUntil: "load" });
    return s;
  }

  constructor(page, context, url, view = VIEW) {
    this.page = page;
    this.context = context;
    this.url = url;
    this.view = view;
    this.origin = {};
    // A window whose client area is not its design size, by how much its layout is scaled.
    this.scale = {};
  }

  async shot(name) {
    const shot = new Shot(await this.page.screenshot({ type: "png" }));
    if (name) shot.save(name);
    return shot;
  }

  // Polls screenshots until `test(shot)` holds; fails with the last one saved.
  async until(what, test, timeoutMs = PATIENCE_MS) {
    const end = performance.now() + timeoutMs;
    let shot;
    while (performance.now() < end) {
      shot = await this.shot();
      if (test(shot)) return shot;
      await sleep(100);
    }
    shot?.save("failed-" + what.replace(/\W+/g, "-"));
    throw new Error("timed out waiting for " + what);
  }

  // The start window, alone in the page: its client area is found from the bounding box of
  // everything drawn over the page's background, less the border (the same on every side) and
  // the title bar above. Every window is centred the same way, so the offset from its centred
  // place to its client area, learnt here, holds for the exercise windows too.
  async findStart() {
    // Its place is taken once it has the start window's size and stays put between two looks.
    let last = "";
    const shot = await this.until("the start window in its place", (s) => {
      const b = bbox(s);
      const fits = b && b.w >= SIZES.start.w && b.w <= SIZES.start.w + 20 && b.h >= SIZES.start.h + 10
        && b.h <= SIZES.start.h + 60;
      const key = JSON.stringify(b);
      const stable = fits && key === last;
      last = key;
      return stable;
    });
    const box = bbox(shot);
    const border = Math.round((box.w - SIZES.start.w) / 2);
    const client = { x: box.x + border, y: box.y + box.h - border - SIZES.start.h };
    const centred = centredAt(SIZES.start, this.view);
    this.offset = { x: client.x - centred.x, y: client.y - centred.y };
    this.border = border;
    this.titleHeight = client.y - box.y;
    this.origin.start = client;
    return client;
  }

  // The client origin of an exercise window just opened (it is centred like the start window).
  placeOf(kind) {
    const c = centredAt(SIZES[kind], this.view);
    this.origin[kind] = { x: c.x + this.offset.x, y: c.y + this.offset.y };
    return this.origin[kind];
  }

  // A point given in the window's design pixels, on the page.
  at(kind, x, y) {
    const o = this.origin[kind];
    const k = this.scale[kind] || { x: 1, y: 1 };
    return { x: o.x + Math.round(x * k.x), y: o.y + Math.round(y * k.y) };
  }

  // The program handles an input event as the browser dispatches it and draws at the next
  // animation frame: two frames after the event, what it did at once is on the page.
  async drawn() {
    await this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }

  // Until two screenshots in a row are the same: whatever the last event set moving has stopped.
  async settled(what = "the page to settle", timeoutMs = PATIENCE_MS) {
    let last = null;
    return this.until(what, (shot) => {
      const same = last !== null && last.equals(shot.raw);
      last = shot.raw;
      return same;
    }, timeoutMs);
  }

  // A press and a release a moment apart, as a hand makes them, then the frame that shows it.
  async click(kind, x, y) {
    const p = this.at(kind, x, y);
    await this.page.mouse.move(p.x, p.y);
    await this.page.mouse.down();
    await sleep(100);
    await this.page.mouse.up();
    await this.drawn();
  }

  async tap(kind, x, y) {
    const p = this.at(kind, x, y);
    await this.page.touchscreen.touchStart(p.x, p.y);
    await sleep(40);
    await this.page.touchscreen.touchEnd();
    await this.drawn();
  }

  async key(name, times = 1) {
    for (let i = 0; i < times; i++) {
      await this.page.keyboard.press(name, { delay: 30 });
      await this.drawn();
    }
  }

  // A pixel of a window's client area; a rectangle of it.
  pixel(shot, kind, x, y) {
    const p = this.at(kind, x, y);
    return shot.pixel(p.x, p.y);
  }
  has(shot, kind, colour, x, y, w, h) {
    return this.count(shot, kind, colour, x, y, w, h) > 0;
  }
  count(shot, kind, colour, x, y, w, h) {
    const p = this.at(kind, x, y);
    const k = this.scale[kind] || { x: 1, y: 1 };
    return shot.count(colour, p.x, p.y, Math.round(w * k.x), Math.round(h * k.y));
  }

  // What the page's policy refused so far (in WebKit, since the page had loaded: webkit.mjs).
  async refusedByPolicy() {
    return this.page.evaluate(() => window.bexaloRefusedByPolicy);
  }

  // Which of the page's own parts show (its messages, the program's screen, the line at the top)
  // and the errors it reported: what a failure tells beside its screenshot.
  async pageShows() {
    return this.page.evaluate(() => JSON.stringify({
      shown: ["caricamento", "errore", "fine", "schermo", "avviso-server", "avviso-avvio"]
        .filter((id) => !document.getElementById(id).hidden),
      errors: window.bexaloErrors,
    }));
  }

  // The addresses the page has loaded or fetched, from its own list of resources.
  async loaded() {
    return this.page.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name));
  }

  async close() {
    await this.context.close();
  }
}

// What Qt paints where no window is.
export const PAGE_BACKGROUND = "#333333";

// The bounding box of everything that is not the page's own background (within AREA, { x, y,
// w, h }, when given).
export function bbox(shot, area = { x: 0, y: 0, w: shot.width, h: shot.height }) {
  let x0 = Infinity, y0 = Infinity, x1 = -1, y1 = -1;
  for (let y = area.y; y < area.y + area.h; y += 1) {
    for (let x = area.x; x < area.x + area.w; x += 1) {
      if (shot.pixel(x, y) !== PAGE_BACKGROUND) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
      }
    }
  }
  return x1 < 0 ? null : { x: x0, y: y0, w: x1 - x0 + 1, h: y1 - y0 + 1 };
}

function centredAt(size, view) {
  return { x: Math.floor(view.width / 2) - Math.floor(size.w / 2), y: Math.floor(view.height / 2) - Math.floor(size.h / 2) };
}
