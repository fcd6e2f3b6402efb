// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// A window's canvas watched frame by frame, in the page, for what happens faster than the
// driver takes screenshots (the curtains open in under a second; on a loaded machine a
// screenshot may take longer than that). Qt's web platform paints each window of widgets into
// a 2D canvas of its own, in its shadow root, at an animation frame: a watcher that looks at
// every animation frame sees every picture the window showed, a frame after Qt painted it at
// the latest. It goes in through the driver (Session.open's `before`), never through the
// site's files, so the page's Content-Security-Policy is the same as served.
import assert from "node:assert/strict";
import { Shot } from "./lib.mjs";

// In the page: from now on, at every animation frame, the colours at `points` ([[x, y], ...],
// client pixels of the window) of the window whose canvas is `size` ({ w, h }) client pixels,
// kept in window.bexaloFrames whenever they change: { frame, colours } with "#RRGGBB", or null
// where nothing opaque is painted yet. window.bexaloFirstFrame is the canvas's first painted
// picture, as a data: address. The window's canvas is read by copying its pixels onto one of
// the watcher's own, which leaves the program's canvas and its context as they are.
export function watchFrames({ size, points }) {
  const frames = [];
  window.bexaloFrames = frames;
  window.bexaloFirstFrame = null;
  let seen = 0;
  let sampler = null;
  const hex = (d, i) => "#" + [d[i], d[i + 1], d[i + 2]].map((v) => v.toString(16).padStart(2, "0")).join("").toUpperCase();
  const look = () => {
    seen++;
    const ratio = devicePixelRatio;
    const screen = document.getElementById("qt-shadow-container")?.shadowRoot;
    const canvas = screen && [...screen.querySelectorAll("canvas")]
      .find((c) => c.width === Math.trunc(size.w * ratio) && c.height === Math.trunc(size.h * ratio));
    if (canvas) {
      sampler ??= Object.assign(document.createElement("canvas"), { width: points.length, height: 1 })
        .getContext("2d", { willReadFrequently: true });
      sampler.imageSmoothingEnabled = false;
      sampler.clearRect(0, 0, points.length, 1);
      points.forEach(([x, y], i) => sampler.drawImage(canvas, Math.round(x * ratio), Math.round(y * ratio), 1, 1, i, 0, 1, 1));
      const d = sampler.getImageData(0, 0, points.length, 1).data;
      const colours = points.map((_, i) => (d[i * 4 + 3] === 255 ? hex(d, i * 4) : null));
      if (window.bexaloFirstFrame === null && colours.some((c) => c !== null)) window.bexaloFirstFrame = canvas.toDataURL();
      if (JSON.stringify(frames.at(-1)?.colours) !== JSON.stringify(colours)) frames.push({ frame: seen, colours });
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// What the watcher has seen so far; its first picture saved as the artifact `name`.
export async function framesSeen(s, name) {
  const { frames, first } = await s.page.evaluate(() => ({ frames: window.bexaloFrames, first: window.bexaloFirstFrame }));
  assert.ok(Array.isArray(frames), "the watcher is in the page");
  if (first && name) new Shot(Buffer.from(first.split(",")[1], "base64")).save(name);
  return frames;
}

// The colours one point took, in order, once painted, each run of frames of one colour as one.
export function colourRuns(frames, point) {
  const runs = [];
  for (const { colours } of frames) {
    const c = colours[point];
    if (c !== null && runs.at(-1) !== c) runs.push(c);
  }
  return runs;
}
