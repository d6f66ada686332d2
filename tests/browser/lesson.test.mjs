// A lesson given from the picture alone: its menu's Setting, the traced
// point's box (a distance out of range refused, Esc keeping the old one),
// and the roll until the curve closes, whose trace is the closed curve;
// and the picture's keys for Setting, Start and that roll.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { SHOWN_WITHIN, eachEngine, poll } from './lib/panel.mjs';
import { desktopReference, differences, digest } from './lib/pictures.mjs';
import { tables } from './lib/tables.mjs';

// A frame's turn of the wheel's centre, times R; the picture's pixels per
// world unit with the start-up world window.
const STEP = -2 * Math.PI / tables.steps_per_unit_radius;
const [WIDTH] = tables.drawing_size;
const { EditX1, EditX2 } = tables.startup_texts;
const PIXELS_PER_UNIT = WIDTH / (Number(EditX2) - Number(EditX1));
const BLACK = '0,0,0';

// The traced point after a number of steps, by the closed form of the
// hypotrochoid: distance wheel radii from the wheel's centre on its marked
// diameter, in pixels before rounding.
function tracedPoint(R, r, steps, distance) {
  const theta = steps * STEP / R;
  const phi = theta * (R - r) / r;
  const x = (R - r) * Math.cos(theta) - distance * r * Math.cos(phi);
  const y = (R - r) * Math.sin(theta) + distance * r * Math.sin(phi);
  return [WIDTH / 2 + PIXELS_PER_UNIT * x, WIDTH / 2 - PIXELS_PER_UNIT * y];
}

function distanceToPolyline([x, y], points) {
  let best = Infinity;
  for (let i = 1; i < points.length; i++) {
    const [ax, ay] = points[i - 1];
    const [dx, dy] = [points[i][0] - ax, points[i][1] - ay];
    const length2 = dx * dx + dy * dy;
    const t = length2 === 0 ? 0 : Math.min(1, Math.max(0, ((x - ax) * dx + (y - ay) * dy) / length2));
    best = Math.min(best, Math.hypot(x - ax - t * dx, y - ay - t * dy));
  }
  return best;
}

const colourAt = (picture, x, y) => `${[...picture.data.subarray(3 * (y * picture.width + x), 3 * (y * picture.width + x) + 3)]}`;

// Every trace pixel within a pixel of the curve of that many frames, the
// traced point of every seventh frame covered, and no dot left.
function assertTracedCurve(picture, frames, R, r, distance) {
  const black = [];
  for (let y = 0; y < picture.height; y++)
    for (let x = 0; x < picture.width; x++) if (colourAt(picture, x, y) === BLACK) black.push([x, y]);
  assert.ok(black.length > 300, `no trace shown (${black.length} black pixels)`);
  const curve = Array.from({ length: 4 * frames + 1 }, (_, k) => tracedPoint(R, r, k / 4, distance));
  const far = black.filter((pixel) => distanceToPolyline(pixel, curve) > 1);
  assert.deepEqual(far.slice(0, 5), [], `${far.length} trace pixels more than a pixel off the curve`);
  for (let k = 0; k < frames; k += 7) {
    const [x, y] = tracedPoint(R, r, k, distance).map(Math.round);
    assert.equal(colourAt(picture, x, y), BLACK, `the traced point of frame ${k}`);
  }
  const set = new Set(black.map(([x, y]) => `${x},${y}`));
  const dot = black.some(([x, y]) => [0, 1, 2].every((dy) => [0, 1, 2].every((dx) => set.has(`${x + dx},${y + dy}`))));
  assert.equal(dot, false, 'the dot stayed after the roll');
}

function pageListenForRolls() {
  window.__rollsEnded = [];
  document.addEventListener('rollwheel-roll-ended', (event) => window.__rollsEnded.push(event.detail));
}

function rollEnded(panel, count) {
  return poll(() => panel.evaluate((n) => window.__rollsEnded.length >= n && window.__rollsEnded[n - 1], count),
    240, `roll ${count} to end`);
}

const boxOpen = (panel) => panel.evaluate(() => document.getElementById('TracedPointBox').open);

async function answerTracedPoint(panel, text) {
  await panel.typeHere(text);
  await panel.click('TracedPointOK');
}

eachEngine(test, engineNames(), 'from the picture\'s menu: the traced point, then the roll until the curve closes', async (panel) => {
  await panel.evaluate(pageListenForRolls);
  await panel.recordDrawing();
  await panel.typeInto('EditR0', '3');
  await panel.typeInto('EditR', '2');
  await panel.fromMenu('SettingItem');
  await panel.fromMenu('TraceItem');

  await panel.fromMenu('TracedPointItem');
  await poll(() => boxOpen(panel), SHOWN_WITHIN, 'the traced point\'s box');
  assert.equal(await panel.value('TracedPointDistance'), '1.00', 'the rim point to start with');
  await answerTracedPoint(panel, '2.5');
  await panel.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
  assert.equal(await boxOpen(panel), true, 'a distance beyond 2 was taken');
  await answerTracedPoint(panel, '0.5');
  await poll(async () => !(await boxOpen(panel)), SHOWN_WITHIN, 'the box to close');
  await poll(async () => (await panel.text('Description')).includes('0.5 wheel radii'), SHOWN_WITHIN,
    'the description to name the traced point');

  await panel.fromMenu('ClosingRollItem');
  // Start would take 150 frames; the curve closes after 100 lcm(3, 2).
  assert.equal((await rollEnded(panel, 1)).frames, 600, 'the frames of the closing roll');
  await panel.settled(30, 0.5);
  assertTracedCurve(await panel.picture(), 600, 3, 2, 0.5);
  assert.match(await panel.text('Description'), /^Rolled 600 frames/);
}, { timeout: 300000 });

eachEngine(test, engineNames(), 'the picture\'s keys: N, Space, Shift+Space, and Esc in the traced point\'s box', async (panel) => {
  const reference = desktopReference();
  await panel.evaluate(pageListenForRolls);
  await panel.recordDrawing();
  await panel.click('Picture');
  await panel.key('n');
  await panel.settled(30, 0.5);
  const setting = await panel.picture();
  assert.equal(digest(setting.data, 3), digest(reference.setting.data, 3),
    `N did not draw the Setting picture: ${differences(setting, reference.setting)}`);
  await panel.key('Space');
  assert.equal((await rollEnded(panel, 1)).frames, 300, 'Start\'s frames with R = 3, r = 1');
  // The closing roll takes r as written now: Start would roll 150 frames.
  await panel.typeInto('EditR', '2');
  await panel.click('Picture');
  await panel.key('Space', ['Shift']);
  assert.equal((await rollEnded(panel, 2)).frames, 600, 'the closing roll\'s frames with r = 2');

  await panel.fromMenu('TracedPointItem');
  await poll(() => boxOpen(panel), SHOWN_WITHIN, 'the traced point\'s box');
  await panel.typeHere('0.25');
  await panel.key('Escape');
  await poll(async () => !(await boxOpen(panel)), SHOWN_WITHIN, 'Esc to close the box');
  await poll(async () => (await panel.focused()) === 'Image1', SHOWN_WITHIN, 'the focus back on the picture');
  await panel.fromMenu('TracedPointItem');
  assert.equal(await panel.value('TracedPointDistance'), '1.00', 'Esc kept the distance');
}, { needs: 'focus' });
