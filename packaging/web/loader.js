// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// Starts bexalo in the page, for both forms of the web edition: the published site, where the
// program's script and WebAssembly lie beside the page and are fetched, and the one file
// (bexalo.html), where scripts/generate/one-file-page.py has put them into the page itself, the
// WebAssembly gzipped, with the chime. Nothing else is fetched, so the one file opened from a
// disk (file://) makes no request; its Content-Security-Policy would refuse one anyway.
//
// The program is named by this script element's data-program attribute ("bexalo"; the
// benchmark names its empty window there); its script defines the function that starts it,
// NAME_entry. The page calls loadBexalo() with what to show:
//   screen      the element the program's windows go into
//   showScreen  () the program runs: show them
//   showError   (text) it cannot start in this browser
//   ended       () it has crashed, or left with an error. ("Esci", the normal end, does not come
//               here: the program calls the page's bexaloProgramEnded() itself when its last
//               window has gone.)
//   cannotStart () a file of the site that the program needs did not come
//   notStarted  () the program has not started in the time it is given (bexaloWait); it may
//               still start (then showScreen comes), or never: its files stopped coming, or
//               the browser's engine hangs in it
//
// A file of the site that does not come as the page needs it (missing, or sent with a type the
// browser refuses, as a server without the site's types in its list does: docs/web.md) is
// named in the page's line #avviso-server (role="alert", so a screen reader says it), in its
// #guasti, with what the server sends wrongly; the line's own text points the technician to
// the instructions. Never a white page, never "loading" for ever.
"use strict";

const bexaloProgram = document.currentScript.dataset.program;
const bexaloEntry = bexaloProgram + "_entry";

// The types the browser takes each kind of file as; the first is the one to ask for. It
// refuses a style sheet of another type, and a script too where the server forbids it to guess
// (X-Content-Type-Options: nosniff).
const bexaloTypes = {
  css: ["text/css"],
  js: ["text/javascript", "application/javascript", "application/x-javascript"],
  wasm: ["application/wasm"],
  wav: ["audio/wav", "audio/x-wav", "audio/wave", "audio/vnd.wave"],
  ico: ["image/x-icon", "image/vnd.microsoft.icon"],
};

// The server's answer for a file of the site, without its bytes.
function bexaloAsk(address) {
  return fetch(address, { method: "HEAD", cache: "no-store" });
}

// What the server does wrong with the file at ADDRESS, which did not come as the page needs it,
// in Italian: the RESPONSE it gave (asked again when not given).
function bexaloWhy(address, response) {
  const name = new URL(address, document.baseURI).pathname.split("/").pop();
  return Promise.resolve(response || bexaloAsk(address)).then((answer) => {
    if (!answer.ok) return `Il server non invia ${name} (errore ${answer.status}): la cartella del sito va ricopiata intera.`;
    const sent = (answer.headers.get("Content-Type") || "").split(";")[0].trim().toLowerCase();
    const right = bexaloTypes[name.split(".").pop()] || [];
    if (right.length > 0 && !right.includes(sent))
      return `Il server invia ${name} come "${sent || "nessun tipo"}" invece di "${right[0]}": va corretto il tipo nel server.`;
    return `Il server invia ${name}, ma così com'è non si può usare: la cartella del sito va ricopiata intera.`;
  }, () => `Il server non risponde alla richiesta di ${name}.`);
}

// The page that asked for the program to be started, once it has (loadBexalo).
let bexaloPage = null;

// How long the page waits, in ms, before it says that the program has not started: for its files
// to come (the program's script, and its WebAssembly whole and compiled), and then, once they
// have, for the program to run. The program runs within a second or two of its files here (the
// benchmarks' first frame), in WebKit without its WebAssembly compilers in a few; the files are
// about 2.5 MB as sent compressed, some 20 s on a line of 1 Mbit/s, and a class sharing one line
// waits longer (the page's line then asks for patience first). One timer at a time, cleared once
// the program runs or the page shows why it cannot: a page that waits uses no CPU for it.
const bexaloWait = { files: 30000, start: 20000 };

// The file at ADDRESS did not come as the page needs it: the page's line says why. STOPS: the
// program cannot start without it; the page shows so, or, where its own script is what did not
// come, its loading message goes.
function bexaloFileFault(address, stops, response) {
  if (stops) {
    if (bexaloPage) bexaloPage.cannotStart();
    else document.getElementById("caricamento").hidden = true;
  }
  return bexaloWhy(address, response).then((text) => {
    const line = document.getElementById("avviso-server");
    const faults = document.getElementById("guasti");
    faults.textContent += (faults.textContent ? " " : "") + text;
    line.hidden = false;
  });
}

// The page's style sheets have come or failed by now (a script waits for them); one the browser
// refused is left empty (Chromium, Firefox and WebKit alike: the link keeps a sheet of no
// rules), or has none. The windows do not depend on them (page.js sets what they need).
for (const link of document.querySelectorAll('link[rel="stylesheet"]')) {
  let rules = 0;
  try {
    rules = link.sheet ? link.sheet.cssRules.length : 0;
  } catch (e) {
    rules = -1; // a sheet whose rules the page may not read has come, from another origin
  }
  if (rules === 0) bexaloFileFault(link.href, false);
}

// A script of the page itself that did not come, before the page asked for the program: the
// page cannot run. (A load error does not bubble; it passes the window on its way down.)
addEventListener("error", (event) => {
  if (!bexaloPage && event.target instanceof HTMLScriptElement && event.target.src)
    bexaloFileFault(event.target.src, true);
}, true);

// What the one file carries in the page, as bytes: base64 text in script elements named
// data-embedded=NAME, in pieces that join up in page order (the program's gzipped, the
// sounds as they are), or null. atob, not a data: address: the page's policy lets it fetch
// nothing, and a data: fetch of megabytes is slow in some engines.
function bexaloEmbeddedParts(name) {
  return document.querySelectorAll('script[data-embedded="' + name + '"]');
}

// One piece's bytes; the piece is read once (the page need not keep its text besides the bytes).
// Every piece but the last is a whole number of base64 groups, so each decodes on its own.
// Uint8Array.fromBase64 (Chromium 140, Firefox 133, Safari 18.2) decodes straight into bytes;
// older engines go through atob's string.
function bexaloPieceBytes(part) {
  const base64 = part.textContent;
  part.remove();
  if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(base64);
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The bytes of an embedded file that the page reads when asked for (the chime), or null.
function bexaloEmbedded(name) {
  const parts = bexaloEmbeddedParts(name);
  if (parts.length === 0) return null;
  const pieces = Array.from(parts, bexaloPieceBytes);
  const bytes = new Uint8Array(pieces.reduce((n, piece) => n + piece.length, 0));
  pieces.reduce((at, piece) => (bytes.set(piece, at), at + piece.length), 0);
  return bytes;
}

// The one file's program, compiled while the page is still being read: the page calls
// bexaloPieceRead(last) after each gzipped piece of it (scripts/generate/one-file-page.py), and the
// compiler takes each piece as it comes instead of waiting for the whole page. Where the
// browser lacks what this needs, the pieces stay in the page for loadBexalo() to find and report.
let bexaloEarly = null;
function bexaloPieceRead(last) {
  const part = document.currentScript.previousElementSibling;
  if (!bexaloEarly) {
    if (typeof DecompressionStream !== "function" || typeof WebAssembly !== "object" ||
        typeof WebAssembly.compileStreaming !== "function")
      return;
    let controller = null;
    const stream = new ReadableStream({ start: (c) => (controller = c) });
    const unpacked = stream.pipeThrough(new DecompressionStream("gzip"));
    const compiled = WebAssembly.compileStreaming(
      new Response(unpacked, { headers: { "Content-Type": "application/wasm" } }));
    compiled.catch(() => {}); // reported by loadBexalo(), once
    bexaloEarly = { controller, compiled, failed: false };
  }
  if (bexaloEarly.failed) return;
  try {
    bexaloEarly.controller.enqueue(bexaloPieceBytes(part));
    if (last) bexaloEarly.controller.close();
  } catch (error) {
    bexaloEarly.failed = true;
    bexaloEarly.controller.error(error);
  }
}

// The address the program fetches its chime from: the embedded one's when the page holds it,
// else the file's name, beside the page. Asked by the program's sound player.
const bexaloSoundAddresses = {};
function bexaloSoundAddress(name) {
  if (!(name in bexaloSoundAddresses)) {
    const bytes = bexaloEmbedded("bexalo-sound-" + name);
    bexaloSoundAddresses[name] = bytes ? URL.createObjectURL(new Blob([bytes], { type: "audio/wav" })) : name;
  }
  return bexaloSoundAddresses[name];
}

// The program says in bexaloSoundState what became of its chime; "silent" when it did not come
// or was refused. The sounds it fetched from the site are then looked at again, and the page's
// line says what is wrong with them.
(() => {
  let state;
  Object.defineProperty(globalThis, "bexaloSoundState", {
    configurable: true,
    get: () => state,
    set: (value) => {
      if (value === "silent" && state !== "silent")
        for (const address of Object.values(bexaloSoundAddresses))
          if (!address.startsWith("blob:")) bexaloFileFault(address, false);
      state = value;
    },
  });
})();

// The program's WebAssembly: in the one file, the compile its pieces started while the page was
// read; from the site, fetched and compiled while the program's script loads.
function bexaloCompile() {
  if (bexaloEarly) return bexaloEarly.compiled;
  const address = bexaloProgram + ".wasm";
  return fetch(address).catch(() => Promise.reject({ file: address })).then((response) => {
    if (!response.ok) throw { file: address, response };
    // Streaming needs the right type; from a server that sends another, the bytes still compile.
    if ((response.headers.get("Content-Type") || "").startsWith("application/wasm"))
      return WebAssembly.compileStreaming(response);
    return response.arrayBuffer().then((b) => WebAssembly.compile(b));
  });
}

// The program's script (emscripten's, which defines the entry): already in the page in the one
// file, else loaded from beside it.
function bexaloScript() {
  if (typeof globalThis[bexaloEntry] === "function") return Promise.resolve();
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = bexaloProgram + ".js";
    script.onload = resolve;
    script.onerror = () => reject({ file: script.src });
    document.head.appendChild(script);
  });
}

function loadBexalo(page) {
  bexaloPage = page;
  // The site's icon is asked for once the program runs, not before: where it did not come, the
  // browser shows its own and says nothing.
  let icon = document.querySelector('link[rel="icon"]')?.href;
  const checkIcon = () => {
    const address = icon;
    icon = null;
    if (address && !address.startsWith("data:"))
      bexaloAsk(address).then((response) => response.ok || bexaloFileFault(address, false, response),
        () => bexaloFileFault(address, false));
  };
  if (typeof WebAssembly !== "object") return page.showError("WebAssembly non disponibile");
  // The one file unpacks its program with DecompressionStream (Chromium 80, Firefox 113,
  // Safari 16.4 and later); an older browser is told so instead of showing an empty page.
  if (typeof DecompressionStream !== "function" && bexaloEmbeddedParts("bexalo-wasm").length > 0)
    return page.showError("serve una versione più recente: aggiornate il browser e riaprite il file");
  // What the program has not done in its time is said once (bexaloWait).
  let waiting = null;
  const wait = (ms) => {
    clearTimeout(waiting);
    waiting = ms === null ? null : setTimeout(() => page.notStarted(), ms);
  };
  wait(bexaloWait.files);
  let ended = false;
  const end = () => {
    wait(null);
    if (!ended) {
      ended = true;
      page.ended();
    }
  };
  // A file the program needs that did not come is the server's fault, not the browser's.
  const failed = (error) => {
    wait(null);
    console.error(error);
    if (error && error.file) bexaloFileFault(error.file, true, error.response);
    else page.showError(String(error && error.message ? error.message : error));
  };
  const compiled = bexaloCompile();
  compiled.catch(() => {}); // reported below, once
  const config = {
    instantiateWasm(imports, done) {
      compiled
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch(failed);
      return {};
    },
    locateFile: (name) => name,
    setStatus(text) {
      if (text.startsWith("Running")) {
        wait(null);
        page.showScreen();
        checkIcon();
      }
    },
    monitorRunDependencies() {},
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // A crash ends the program as "Esci" does: the page offers to start again.
    onAbort: (text) => {
      console.error(text);
      end();
    },
    // Qt keeps running after main() has returned 0; any other exit ends the program.
    quit: (code, exception) => {
      if (code !== 0) {
        console.error(exception);
        end();
      }
    },
    preRun: [(module) => {
      module.qtContainerElements = [page.screen];
      module.qtFontDpi = 96;
    }],
  };
  // Once started, the program's own failures come through onAbort and quit above.
  Promise.all([bexaloScript(), compiled]).then(() => {
    wait(bexaloWait.start);
    globalThis[bexaloEntry](config).catch(() => {});
  }, failed);
}
