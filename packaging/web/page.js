// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

"use strict";
const caricamento = document.getElementById("caricamento");
const errore = document.getElementById("errore");
const fine = document.getElementById("fine");
const schermo = document.getElementById("schermo");
const avvio = document.getElementById("avviso-avvio");
// What the windows need to be seen is set here, not in page.css: a server that sends the style
// sheet with a wrong type, or not at all, must not hide them (the page's policy allows styles
// set through the CSSOM). The page fills the browser window: the line of #avviso-server, when
// it shows, at the top; the program's screen in the rest, dark grey, as Qt drew it before it
// left it to the page.
const pagina = document.getElementById("pagina");
for (const e of [document.documentElement, document.body, pagina])
  Object.assign(e.style, { margin: "0", padding: "0", height: "100%", overflow: "hidden" });
Object.assign(pagina.style, { display: "flex", flexDirection: "column" });
Object.assign(schermo.style, { flex: "1 1 0", minHeight: "0", background: "#333333" });
// The page's heading names the program for a screen reader; the windows' own titles are what
// a pupil sees.
Object.assign(document.getElementById("titolo").style, {
  position: "absolute", width: "1px", height: "1px", margin: "-1px", padding: "0", overflow: "hidden",
  clipPath: "inset(50%)", whiteSpace: "nowrap", border: "0",
});
// WebKitGTK (GNOME Web) names Shift+Tab's key "Unidentified" (GTK calls it ISO_Left_Tab, which
// WebKit does not translate), and the program then takes it for no key: a pupil could never go
// back a control. The key goes on to the program as the Tab it is, with its Shift, and what the
// program does with it (keeping the focus from leaving the window) holds for the key pressed.
for (const type of ["keydown", "keyup"]) {
  window.addEventListener(type, (e) => {
    if (e.key !== "Unidentified" || e.code !== "Tab") return;
    e.stopImmediatePropagation();
    const tab = new KeyboardEvent(type, {
      key: "Tab", code: "Tab", location: e.location, repeat: e.repeat, shiftKey: e.shiftKey, ctrlKey: e.ctrlKey,
      altKey: e.altKey, metaKey: e.metaKey, bubbles: true, cancelable: true, composed: true,
    });
    if (!e.composedPath()[0].dispatchEvent(tab)) e.preventDefault();
  }, true);
}
// (The line that says bexalo has not started goes with whatever the page shows next.)
function mostra(elemento) {
  for (const e of [caricamento, errore, fine, schermo])
    e.hidden = e !== elemento;
  avvio.hidden = true;
}
// Called by the program when its last window has gone.
function bexaloProgramEnded() {
  mostra(fine);
  document.getElementById("ricomincia").focus();
}
// A file of the site did not come: the line at the top says which, and why.
function nonParte() {
  document.getElementById("testo-errore").textContent = "bexalo non si può avviare: il motivo è scritto in alto.";
  mostra(errore);
}
document.getElementById("ricomincia").addEventListener("click", () => location.reload());
if (typeof loadBexalo !== "function") {
  // The loader, which says what is wrong with every other file, is what did not come.
  const loader = document.querySelector("script[data-program]").getAttribute("src");
  document.getElementById("guasti").textContent =
    `Il server non invia ${loader} come script: manca, o il suo tipo non è "text/javascript".`;
  document.getElementById("avviso-server").hidden = false;
  nonParte();
} else {
  loadBexalo({
    screen: schermo,
    showScreen: () => mostra(schermo),
    showError: (testo) => {
      if (typeof testo === "string" && testo)
        document.getElementById("testo-errore").textContent =
          "bexalo non si può avviare in questo browser (" + testo + ").";
      mostra(errore);
    },
    ended: () => bexaloProgramEnded(),
    cannotStart: nonParte,
    // The program has not started in its time: the line at the top says what to try. It may
    // still start, on a slow line; the line then goes.
    notStarted: () => {
      document.getElementById("testo-errore").textContent = "bexalo non è ancora partito: cosa provare è scritto in alto.";
      mostra(errore);
      avvio.hidden = false;
    },
  });
}
