// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The timed part of web-bench.sh, on the copies of the pages it makes with bench/web-probe.js in
// them. Prints one line per figure for web-bench.sh, which works out the medians: a label, then
// fields apart by tabs.
//   start  ENGINE  the one file's and the site's times from navigation to first frame (ms):
//                  the file from the disk, the site from scripts/test/serve-web.py, in turn
//   empty  ENGINE  the same for a page with one script and nothing else (its time is when that
//                  script runs): what the engine itself spends on a file: address
//   round  LABEL ENCODINGS  bexalo's site and the empty window's (Chromium, three rounds: as
//                  served here, and over an emulated school connection with gzip and brotli;
//                  none when the empty window's site is given as "")
//   heap   START PEAK EXERCISES  the program's memory (bytes) at the start window and after a
//                  long play in Chromium
//   class  PUPILS LINE BYTES ENCODINGS FILES  FRAME DOWNLOAD SLOWEST LAST  a class opening the
//                  site together over one shared LINE (below), BYTES a pupil's download as sent; then
//                  for each run (seconds from the start): the Chromium pupil's first frame and the
//                  end of its downloads, the slowest of the other pupils' downloads, and when the
//                  last pupil sees the start window
import http from "node:http";
import { pathToFileURL } from "node:url";
import { serve, launch, Session } from "../tests/web/lib.mjs";
import { startWindow, openExercise, playRight, closeWindow } from "../tests/web/play.mjs";

const [bexaloSite, baselineSite, oneFile, runsText, roundsText, emptySite] = process.argv.slice(2);
const runs = Number(runsText || 9);
const rounds = Number(roundsText || 5);

// A school's connection, as DevTools emulates it: 10 Mbit/s down, 40 ms latency, no cache.
const SCHOOL = { download: 10e6 / 8, upload: 10e6 / 8, latency: 40 };

async function firstFrame(browser, url, network) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  // How the server sent the program (the .wasm's Content-Encoding); null where no .wasm came
  // from a server (a page from the disk, or one without a program), and in WebKit, whose
  // WebDriver cannot watch responses.
  let encoding = null;
  if (page.on) {
    page.on("response", (r) => {
      if (r.url().endsWith(".wasm")) encoding = r.headers()["content-encoding"] || "none";
    });
  }
  if (network) {
    await page.setCacheEnabled(false);
    await page.emulateNetworkConditions(network);
  }
  await page.goto(url);
  await page.waitForFunction(() => window.bexaloFirstDraw > 0, { timeout: 60000, polling: 10 });
  const ms = await page.evaluate(() => window.bexaloFirstDraw);
  await context.close();
  return { ms, encoding };
}

// A class on the school's one connection: PUPILS open the site at the same moment, all over one
// 20 Mbit/s line with 40 ms latency, which serve-web.py --line shares among every connection
// (DevTools throttles each page on its own, so it cannot). One pupil is a real Chromium page,
// whose first frame is timed; the others are plain HTTP clients that fetch what that page
// fetched on its way to its first frame, the same files in the same encodings, the page first and
// then the rest over up to six connections as a browser does: as many browsers as pupils would
// measure this machine's two cores, not the line. On its own PC each of them would then start
// the program as the Chromium pupil did once its downloads were done, so the last pupil sees the
// start window at the later of the Chromium pupil's first frame and the slowest download plus
// the Chromium pupil's time from its last download to its first frame.
const CLASS = { pupils: 25, bitsPerSecond: 20e6, latency: 40 };
const classRuns = Number(process.env.BEXALO_WEB_CLASS_RUNS ?? 3);

// What a fresh Chromium page fetches from URL up to its first frame: the Accept-Encoding it
// asks with, and the files, [{ path, encoding, bytes }] (bytes as sent), the page first.
async function firstVisit(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  const sent = new Map(); // request id -> { path, encoding }
  const files = [];
  let accept = null;
  cdp.on("Network.requestWillBeSentExtraInfo", ({ headers }) => {
    const header = Object.entries(headers).find(([k]) => k.toLowerCase() === "accept-encoding");
    if (header && accept === null) accept = header[1];
  });
  cdp.on("Network.responseReceived", ({ requestId, response }) => {
    if (!response.url.startsWith(url)) return;
    const encoding = Object.entries(response.headers).find(([k]) => k.toLowerCase() === "content-encoding");
    sent.set(requestId, { path: response.url.slice(url.length - 1), encoding: encoding ? encoding[1] : "none" });
  });
  cdp.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => {
    const file = sent.get(requestId);
    if (file) files.push({ ...file, bytes: encodedDataLength });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.bexaloFirstDraw > 0, { timeout: 60000, polling: 10 });
  await context.close();
  files.sort((a, b) => (b.path === "/") - (a.path === "/"));
  if (files[0]?.path !== "/") throw new Error(`the first visit of ${url} fetched no page: ${JSON.stringify(files)}`);
  if (accept === null) throw new Error(`the first visit of ${url}: the browser's Accept-Encoding is unknown`);
  return { accept, files };
}

// One GET of PATH with the browser's ACCEPT encodings; resolves to the encoding it came in.
function fetchFile(agent, url, path, accept) {
  return new Promise((resolve, reject) => {
    const request = http.get(new URL(path, url), { agent, headers: { "Accept-Encoding": accept } }, (r) => {
      if (r.statusCode !== 200) reject(new Error(`${path}: HTTP ${r.statusCode}`));
      r.on("data", () => {});
      r.on("end", () => resolve(r.headers["content-encoding"] || "none"));
      r.on("error", reject);
    });
    request.on("error", reject);
  });
}

// A pupil without a browser: FILES from URL, the page first, then the rest at once over up to
// six connections; resolves to the time its last byte came (Date.now()).
async function plainPupil(url, { accept, files }) {
  const agent = new http.Agent({ keepAlive: true, maxSockets: 6 });
  try {
    const check = (file) => (encoding) => {
      if (encoding !== file.encoding) throw new Error(`${file.path} came as ${encoding}, to the browser as ${file.encoding}`);
    };
    await fetchFile(agent, url, files[0].path, accept).then(check(files[0]));
    await Promise.all(files.slice(1).map((f) => fetchFile(agent, url, f.path, accept).then(check(f))));
    return Date.now();
  } finally {
    agent.destroy();
  }
}

// One run of the class: seconds from the start to the Chromium pupil's first frame and to the
// end of its downloads, to the slowest plain pupil's last byte, and to the last pupil's start
// window.
async function classRun(browser, url, visit) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await page.setCacheEnabled(false);
    const start = Date.now();
    const others = Array.from({ length: CLASS.pupils - 1 }, () => plainPupil(url, visit));
    await page.goto(url);
    await page.waitForFunction(() => window.bexaloFirstDraw > 0, { timeout: 300000, polling: 10 });
    const [frame, downloaded] = await page.evaluate(() => {
      // What it fetched on its way there, not what it may fetch after.
      const ends = performance.getEntries().map((e) => e.responseEnd).filter((t) => t > 0 && t <= window.bexaloFirstDraw);
      return [performance.timeOrigin + window.bexaloFirstDraw, performance.timeOrigin + Math.max(...ends)];
    });
    const slowest = Math.max(...(await Promise.all(others)));
    const last = Math.max(frame, slowest + (frame - downloaded));
    return [frame, downloaded, slowest, last].map((t) => ((t - start) / 1000).toFixed(2));
  } finally {
    await context.close();
  }
}

const ms = (ts) => ts.map((t) => t.toFixed(0)).join(" ");

// Two addresses loaded in turn, `runs` times each, after one load of the first to warm the
// browser itself up; with how their servers sent the program, "" where none did.
async function alternate(browser, urls, network) {
  const times = urls.map(() => []);
  const encodings = new Set();
  await firstFrame(browser, urls[0], network);
  for (let i = 0; i < runs; i++) {
    for (const [k, url] of urls.entries()) {
      const { ms: t, encoding } = await firstFrame(browser, url, network);
      times[k].push(t);
      if (encoding !== null) encodings.add(encoding);
    }
  }
  return { times, encodings: [...encodings].join(", ") };
}

// A long play: every direction at every level, `rounds` times over, each exercise window
// opened, played to "Esatto" and closed.
async function heap(browser, url) {
  const s = await Session.open(browser, url);
  await startWindow(s);
  const start = await s.page.evaluate(() => window.bexaloHeapBytes());
  let exercises = 0;
  for (let r = 0; r < rounds; r++) {
    for (const [direction, level] of [["picture", 1], ["picture", 2], ["abacus", 1], ["abacus", 2]]) {
      const kind = await openExercise(s, direction, level);
      await playRight(s, kind);
      await closeWindow(s, kind);
      exercises++;
    }
  }
  const peak = await s.page.evaluate(() => window.bexaloHeapBytes());
  await s.close();
  return [start, peak, exercises];
}

const site = await serve(bexaloSite);
const file = pathToFileURL(oneFile).href;
try {
  for (const engine of (process.env.BEXALO_BROWSERS || "chromium firefox webkit").split(/\s+/)) {
    const browser = await launch(engine);
    try {
      const { times } = await alternate(browser.browser, [file, site.url]);
      console.log(["start", engine, ms(times[0]), ms(times[1])].join("\t"));
      const empty = await serve(emptySite);
      try {
        const { times: e } = await alternate(browser.browser, [pathToFileURL(`${emptySite}/index.html`).href, empty.url]);
        console.log(["empty", engine, ms(e[0]), ms(e[1])].join("\t"));
      } finally {
        empty.close();
      }
      if (engine !== "chromium") continue;
      for (const [label, options, network] of !baselineSite ? [] : [
        ["local server (goal: ratio 1.15 or less)", [], null],
        ["10 Mbit/s, 40 ms, gzip (goal: ratio 1.10 or less)", ["--gzip-only"], SCHOOL],
        ["10 Mbit/s, 40 ms, brotli (goal: ratio 1.10 or less)", [], SCHOOL],
      ]) {
        const servers = [await serve(bexaloSite, options), await serve(baselineSite, options)];
        try {
          const { times: t, encodings } = await alternate(browser.browser, servers.map((s) => s.url), network);
          if (!encodings) throw new Error(`${label}: no .wasm came from the servers, so how it was sent is unknown`);
          console.log(["round", label, encodings, ms(t[0]), ms(t[1])].join("\t"));
        } finally {
          servers.forEach((s) => s.close());
        }
      }
      if (classRuns > 0) {
        const plain = await serve(bexaloSite);
        let visit;
        try {
          visit = await firstVisit(browser.browser, plain.url);
        } finally {
          plain.close();
        }
        const line = await serve(bexaloSite, ["--line", `${CLASS.bitsPerSecond},${CLASS.latency}`]);
        try {
          const times = [[], [], [], []];
          for (let i = 0; i < classRuns; i++) (await classRun(browser.browser, line.url, visit)).forEach((t, k) => times[k].push(t));
          const { files } = visit;
          const encodings = [...new Set(files.map((f) => f.encoding))].join(", ");
          const bytes = files.reduce((sum, f) => sum + f.bytes, 0);
          const label = `${CLASS.bitsPerSecond / 1e6} Mbit/s, ${CLASS.latency} ms`;
          console.log(["class", CLASS.pupils, label, bytes, encodings, files.map((f) => f.path).join(" "), ...times.map((t) => t.join(" "))].join("\t"));
        } finally {
          line.close();
        }
      }
      if (rounds > 0) console.log(["heap", ...(await heap(browser.browser, site.url))].join("\t"));
    } finally {
      await browser.close();
    }
  }
} finally {
  site.close();
}
