// Start and Setting during a roll, nested in its wait as on the desktop.
//  - A nested Start: while it rolls, the running roll's frame stays on the
//    picture and the nested roll's frames are drawn over it, each the
//    desktop's frame composed with it (pictures.mjs, composed).
//  - Setting during a roll: the next erase removes the green start figure,
//    the remaining frames are green, and only the red circle is left.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { eachEngine, poll } from './lib/panel.mjs';
import { composed, desktopReference, digest, findInOrder } from './lib/pictures.mjs';

const reference = desktopReference();
const settingDigest = digest(reference.setting.data, 3);
const frameDigests = reference.frames.map((frame) => digest(frame.data, 3));
const RED = [255, 0, 0];
const GREEN = [0, 200, 0];
const WHITE = [255, 255, 255];
const DARK_BLUE = [0, 0, 160];

// Rolls started once the page shows this many of its frames.
const FRAMES_BEFORE = 2;

async function startedRoll(panel) {
  await panel.recordDrawing();
  await panel.click('Setting');
  const before = (await panel.settled()).length;
  await panel.click('Start');
  await poll(async () => (await panel.digests(before)).length >= FRAMES_BEFORE, 60, 'the roll to begin');
  return before;
}

function pixels(picture) {
  const list = [];
  for (let i = 0; i < picture.data.length; i += 3) list.push(`${[...picture.data.subarray(i, i + 3)]}`);
  return list;
}

eachEngine(test, engineNames(), 'a Start during a roll rolls over the running roll\'s frame', async (panel) => {
  // 200 ms a frame: the nested Start lands within the desktop's first frames
  // however busy the machine; then the rest at full speed.
  await panel.speed(10);
  const before = await startedRoll(panel);
  await panel.click('Start');
  await panel.speed(1);
  const seen = (await panel.settled(180, 2.0)).slice(before);
  // The running roll's frames until the nested Start: the desktop's first.
  // (The desktop's first frame may be the page's second.)
  const first = seen.indexOf(frameDigests[0]);
  assert.ok(first === 0 || first === 1, `the desktop's first frame is the page's ${first + 1}th picture`);
  let shown = 0;
  while (first + shown < seen.length && seen[first + shown] === frameDigests[shown]) shown++;
  assert.ok(shown >= 1 && shown < frameDigests.length,
    `the page showed ${shown} of the desktop's first frames before the nested roll`);
  const held = reference.frames[shown - 1];
  const nested = reference.frames.map((frame) => digest(composed(reference.setting, held, frame).data, 3));
  const { at, missing } = findInOrder(nested, seen, first + shown);
  assert.equal(missing, null, `the nested roll's frame ${missing + 1} over the held frame ${shown} ` +
    `is not among the page's pictures (found ${at.length})`);
  assert.ok(at[0] <= first + shown + 1, 'the nested roll began at once');
});

eachEngine(test, engineNames(), 'Setting during a roll: green frames, then only the red circle', async (panel) => {
  const before = await startedRoll(panel);
  await panel.click('Setting');
  const seen = (await panel.settled(120, 2.0)).slice(before);
  assert.ok(seen.length > FRAMES_BEFORE + 100, `the roll went on: ${seen.length} pictures`);
  const final = await panel.picture();
  const finalPixels = pixels(final);
  const settingPixels = pixels(reference.setting);
  const [red, green, white] = [RED, GREEN, WHITE].map(String);
  finalPixels.forEach((pixel, i) => {
    const where = `(${i % final.width}, ${Math.floor(i / final.width)})`;
    assert.ok(pixel === white || pixel === red, `${where} is ${pixel} at the end`);
    if (settingPixels[i] === red) assert.equal(pixel, red, `the red circle at ${where}`);
    if (pixel === red && settingPixels[i] !== red) {
      assert.equal(settingPixels[i], green, `${where}: red where Setting drew neither red nor green`);
    }
  });
  assert.ok(!finalPixels.includes(String(DARK_BLUE)), 'a dark blue pixel is left');
});
