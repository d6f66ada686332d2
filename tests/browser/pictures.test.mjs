// The Setting picture and a roll's frames, byte for byte those of the
// desktop program (its reference pictures, taken as the cross and Windows
// checks take them), in each engine.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { eachEngine } from './lib/panel.mjs';
import { desktopReference, differences, digest, findInOrder } from './lib/pictures.mjs';

const reference = desktopReference();
const settingDigest = digest(reference.setting.data, 3);
const frameDigests = reference.frames.map((frame) => digest(frame.data, 3));
// 100 R / r frames with the start-up values.
const ROLL_FRAMES = 300;

eachEngine(test, engineNames(), 'Setting, then Start: the desktop\'s picture and frames', async (panel) => {
  await panel.recordDrawing();
  await panel.click('Setting');
  const afterSetting = await panel.settled();
  const setting = await panel.picture();
  assert.equal(afterSetting.at(-1), settingDigest,
    `the Setting picture is not the desktop's: ${differences(setting, reference.setting)}`);

  await panel.click('Start');
  await panel.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
  const seen = (await panel.settled(120, 2.0)).slice(afterSetting.length);
  const { at, missing } = findInOrder(frameDigests, seen);
  assert.equal(missing, null, `the desktop's frame ${missing + 1} is not among the page's ` +
    `${seen.length} pictures after the desktop's frames ${at.map((i) => i + 1)}`);
  assert.ok(at[0] <= 1, `the desktop's first frame came as the page's ${at[0] + 1}th picture`);
  const frames = seen.filter((value) => value !== settingDigest);
  assert.equal(new Set(frames).size, ROLL_FRAMES, 'the page showed every frame of the roll once');
  assert.equal(seen.at(-1), settingDigest, 'the picture after the roll is the Setting picture');
});
