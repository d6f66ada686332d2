// The projector view (P): the picture drawn smooth from its figures with
// the desktop's line widths, against the desktop program's own projector
// view in full screen on a screen of the same size; in the page, one step
// beyond the whole blocks filling the room without scrolling, the exact
// bitmap kept all along and shown again when the view is left.

import test from 'node:test';
import assert from 'node:assert/strict';
import pngjs from 'pngjs';
import { engineNames } from './lib/engines.mjs';
import { eachEngine, poll, SHOWN_WITHIN } from './lib/panel.mjs';
import { desktopProjectorView, shownDifferences } from './lib/pictures.mjs';

// The designed colours a lit pixel is taken for, the nearest of them
// (tests/e2e/design.py; the trace and its dot black).
const COLOURS = {
  red: [255, 0, 0], green: [0, 200, 0], darkBlue: [0, 0, 160], black: [0, 0, 0],
};
const WHITE = [255, 255, 255];
// Antialiased by two painters (Qt's and the browser's): each colour's ink
// (its pixels weighed by how much of the colour each holds, which does not
// depend on where a line falls between pixels) within this share of the
// desktop's.  Across an axis both cover a line's width exactly; at 45° Qt
// covers 5 % less than the width and the browsers 5 % more (at 768 px the
// page's circles have 6 % more ink in Chromium, 10 % in WebKit).
const INK_WITHIN = 0.12;
// The fixed circle's line across the axes through its centre, where both
// painters cover its width: as wide as the desktop's, to this many pixels.
const WIDTH_WITHIN = 0.2;
// And each colour's box (its pixels at least half covered) within this many
// pixels.
const BOX_WITHIN = 2;

const distance = (a, data, i) => (a[0] - data[i]) ** 2 + (a[1] - data[i + 1]) ** 2 + (a[2] - data[i + 2]) ** 2;

// How much of the colour a pixel holds over white, 0 to 1.
function coverage(colour, data, i) {
  let along = 0;
  let length = 0;
  for (let k = 0; k < 3; ++k) {
    along += (WHITE[k] - data[i + k]) * (WHITE[k] - colour[k]);
    length += (WHITE[k] - colour[k]) ** 2;
  }
  return Math.min(1, Math.max(0, along / length));
}

// Per designed colour, within the picture's square (the screen's shorter
// side, centred), the ink of the pixels nearer to it than to white and the
// box of those at least half covered.
function inkOf({ width, height, data }, stride) {
  const side = Math.min(width, height);
  const left = (width - side) / 2, top = (height - side) / 2;
  const ink = Object.fromEntries(Object.keys(COLOURS).map((name) => [name,
    { ink: 0, box: [Infinity, Infinity, -Infinity, -Infinity] }]));
  for (let y = top; y < top + side; ++y)
    for (let x = left; x < left + side; ++x) {
      const i = stride * (y * width + x);
      let nearest = null;
      let best = distance(WHITE, data, i);
      for (const [name, colour] of Object.entries(COLOURS)) {
        const d = distance(colour, data, i);
        if (d < best) [nearest, best] = [name, d];
      }
      if (!nearest) continue;
      const seen = ink[nearest];
      const covered = coverage(COLOURS[nearest], data, i);
      seen.ink += covered;
      if (covered >= 0.5)
        seen.box = [Math.min(seen.box[0], x), Math.min(seen.box[1], y),
          Math.max(seen.box[2], x), Math.max(seen.box[3], y)];
    }
  return ink;
}

// The red ink across the fixed circle's line where each axis through the
// picture's centre meets it: left, right, top, bottom.
function lineWidths({ width, height, data }, stride) {
  const side = Math.min(width, height);
  const [cx, cy] = [Math.floor(width / 2), Math.floor(height / 2)];
  const red = (x, y) => {
    const i = stride * (y * width + x);
    return distance(COLOURS.red, data, i) < distance(WHITE, data, i) || coverage(COLOURS.red, data, i) > 0
      ? coverage(COLOURS.red, data, i) : 0;
  };
  const across = (points) => points.reduce((sum, [x, y]) => sum + red(x, y), 0);
  const half = Math.floor(side / 2) - 1;
  const span = (from, to) => Array.from({ length: to - from }, (_, k) => from + k);
  // Each half axis from the centre out meets the fixed circle's line alone
  // but the right one (the wheel stands there).
  return {
    left: across(span(cx - half, cx).map((x) => [x, cy])),
    top: across(span(cy - half, cy).map((y) => [cx, y])),
    bottom: across(span(cy + 1, cy + half).map((y) => [cx, y])),
  };
}

function pageState() {
  const box = (id) => {
    const { left, top, width, height } = document.getElementById(id).getBoundingClientRect();
    return { left, top, width, height };
  };
  const smooth = document.getElementById('SmoothImage');
  const root = document.documentElement;
  return {
    fullScreen: (document.fullscreenElement || document.webkitFullscreenElement)?.id ?? null,
    view: [window.innerWidth, window.innerHeight],
    picture: box('Image1'),
    smooth: smooth.getClientRects().length > 0 ? smooth.width : 0,
    checked: document.getElementById('ProjectorItem').getAttribute('aria-checked'),
    scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
    ratio: window.devicePixelRatio,
  };
}

const state = (panel) => panel.evaluate(pageState);

// The screens in Chromium, whose full screen takes the viewport: lines
// 2 px wide at 768 px, a 400th of the side (2.7 px) at 1080.  WebKit's takes
// its window's.
const SCREENS = [[1024, 768], [1920, 1080]];

for (const screenSize of SCREENS) eachEngine(test, engineNames().filter((name) => name === 'chromium' || screenSize === SCREENS[0]), `the projector view in full screen is the desktop's (${screenSize.join(' x ')} in Chromium)`, async (panel) => {
  if (panel.engine.name === 'chromium') await panel.device({ width: screenSize[0], height: screenSize[1] });
  await panel.click('Setting');
  await panel.click('Image1');
  await panel.key('t');
  await panel.key('p');
  await panel.key('F11');
  const shown = await poll(async () => {
    const seen = await state(panel);
    return seen.fullScreen === 'Draw2D' && seen.smooth === Math.min(...seen.view) && seen;
  }, SHOWN_WITHIN, 'the projector view in full screen');
  // The module's figures drawn: the wheel's green on the smooth canvas.
  await poll(() => panel.evaluate(() => {
    const smooth = document.getElementById('SmoothImage');
    const data = smooth.getContext('2d').getImageData(0, 0, smooth.width, smooth.height).data;
    for (let i = 0; i < data.length; i += 4) if (data[i] === 0 && data[i + 1] === 200) return true;
    return false;
  }), SHOWN_WITHIN, 'the figures drawn');
  const screen = pngjs.PNG.sync.read(await panel.engine.screenshot());
  const [width, height] = shown.view;
  assert.deepEqual([screen.width, screen.height], [width, height], 'the screenshot is the screen');
  const page = inkOf(screen, 4);
  const desktop = inkOf(desktopProjectorView(width, height), 3);
  const inks = Object.keys(COLOURS).map((name) => `${name} ${page[name].ink.toFixed(0)}/${desktop[name].ink.toFixed(0)}`).join(', ');
  const [ours, theirs] = [lineWidths(screen, 4), lineWidths(desktopProjectorView(width, height), 3)];
  for (const name of Object.keys(COLOURS)) {
    const [ours, theirs] = [page[name], desktop[name]];
    assert.ok(Math.abs(ours.ink - theirs.ink) <= INK_WITHIN * theirs.ink + 1,
      `${name}: ink ${ours.ink.toFixed(1)}, the desktop's ${theirs.ink.toFixed(1)} (${inks})`);
    if (theirs.ink >= 1)
      ours.box.forEach((edge, i) => assert.ok(Math.abs(edge - theirs.box[i]) <= BOX_WITHIN,
        `${name}: the box ${ours.box}, the desktop's ${theirs.box}`));
  }
  for (const where of Object.keys(theirs))
    assert.ok(Math.abs(ours[where] - theirs[where]) <= WIDTH_WITHIN,
      `the line's width at the ${where}: ${ours[where].toFixed(2)} px, the desktop's ${theirs[where].toFixed(2)}`);
  assert.ok(desktop.red.ink > 0 && desktop.green.ink > 0, 'the desktop showed the circle and the wheel');
}, { timeout: 600000, needs: 'focus' });

eachEngine(test, engineNames(), 'the projector view in the page: drawn smooth, one step beyond the whole blocks, the bitmap kept', async (panel) => {
  await panel.device({ width: 1024, height: 768 });
  await panel.click('Setting');
  const exact = await poll(async () => {
    const before = await panel.picture();
    await new Promise((resolve) => setTimeout(resolve, 500));
    const after = await panel.picture();
    return before.data.equals(after.data) && after;
  }, SHOWN_WITHIN, 'the Setting picture drawn');
  await panel.fromMenu('ProjectorItem');
  const smooth = await poll(async () => {
    const seen = await state(panel);
    return seen.smooth > 0 && seen;
  }, SHOWN_WITHIN, 'the smooth view');
  assert.equal(smooth.checked, 'true', 'its item checked');
  assert.equal(smooth.picture.width, 500, 'at the designed size first');
  // A roll drawn frame by frame: the rolling wheel on the smooth canvas as
  // each frame is told, and gone when the roll has ended.
  await panel.evaluate(() => {
    const canvas = document.getElementById('SmoothImage');
    const wheelShown = () => {
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      for (let i = 0; i < data.length; i += 4)
        if (data[i] < 60 && data[i + 1] < 60 && data[i + 2] > 100) return true;
      return false;
    };
    window.__roll = { frames: 0, withWheel: 0, ended: false };
    document.addEventListener('rollwheel-frame', () => {
      if (++window.__roll.frames <= 10 && wheelShown()) ++window.__roll.withWheel;
    });
    window.__wheelShown = wheelShown;
    document.addEventListener('rollwheel-roll-ended', () => { window.__roll.ended = true; });
  });
  await panel.click('Start');
  const roll = await poll(() => panel.evaluate(() => window.__roll.ended && window.__roll),
    SHOWN_WITHIN * 3, 'the roll\'s end');
  assert.equal(roll.withWheel, Math.min(10, roll.frames), 'the rolling wheel drawn on each frame');
  // Shown as the module goes idle after the roll's end.
  const erased = await poll(async () => !(await panel.evaluate(() => window.__wheelShown())),
    SHOWN_WITHIN, 'the rolling wheel erased').catch(() => false);
  assert.ok(erased, 'the wheel left after the roll');
  // One step larger: no whole scale fits 768 px, the room is filled.
  await panel.fromMenu('LargerItem');
  const filling = await poll(async () => {
    const seen = await state(panel);
    return seen.picture.width > 500 && seen;
  }, SHOWN_WITHIN, 'the view filling the room');
  assert.equal(filling.scrolls, false, 'the page does not scroll');
  assert.ok(filling.picture.width > 600, `${filling.picture.width} px: not the room the page leaves`);
  assert.equal(filling.smooth, Math.round(filling.picture.width * filling.ratio), 'drawn at its size');
  await panel.fromMenu('SmallerItem');
  await poll(async () => (await state(panel)).picture.width === 500, SHOWN_WITHIN, 'back to the designed size');
  // The exact bitmap, unchanged by the view (a roll without its trace
  // leaves Setting's picture), shows again when the view is left.
  assert.ok((await panel.picture()).data.equals(exact.data), 'the bitmap kept');
  await panel.fromMenu('ProjectorItem');
  await poll(async () => (await state(panel)).smooth === 0, SHOWN_WITHIN, 'the smooth view left');
  let difference = null;
  await poll(async () => {
    difference = shownDifferences(exact, await panel.shownPicture(), 1);
    return difference === null;
  }, SHOWN_WITHIN, 'the exact picture shown').catch(() => {});
  assert.equal(difference, null, 'the screen shows the bitmap again');
  assert.equal((await state(panel)).checked, 'false', 'its item unchecked');
});
