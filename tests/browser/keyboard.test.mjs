// The page by the keyboard alone, as on the desktop (tests/e2e/
// test_keyboard.py): the panel's tab order from Start, leaving x1,
// x2 or y1 writes y2, Return in a field presses nothing, Return and Space
// press buttons, Alt+C switches the side, the trackbar's keys.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { IDS, eachEngine, poll } from './lib/panel.mjs';
import { desktopReference, differences } from './lib/pictures.mjs';

const reference = desktopReference();
// The controls that take the focus, in their tab order.
const TAB_ORDER = ['Start', 'Exit', 'EditX1', 'EditX2', 'EditY1', 'EditR', 'Setting', 'EditR0',
  'TrackBar1'].map((control) => IDS[control]);
// The trackbar's keys and the position each leaves, from the top (1).
const TRACKBAR_KEYS = [['Home', 1], ['ArrowDown', 2], ['PageDown', 4], ['End', 10],
  ['ArrowUp', 9], ['PageUp', 7], ['Home', 1]];

async function focusStart(panel) {
  if ((await panel.focused()) !== IDS.Start) await panel.key('Tab');
  assert.equal(await panel.focused(), IDS.Start, 'the focus starts on Start');
}

async function white(panel) {
  return (await panel.picture()).data.every((byte) => byte === 255);
}

// After the panel's last control the focus goes on to the picture's
// controls, which the page puts after the panel.
eachEngine(test, engineNames(), 'Tab and Shift+Tab go through the panel in the desktop\'s order', async (panel) => {
  await focusStart(panel);
  const forward = [];
  for (let i = 1; i < TAB_ORDER.length; i++) {
    await panel.key('Tab');
    forward.push(await panel.focused());
  }
  assert.deepEqual(forward, TAB_ORDER.slice(1), 'Tab');
  const backward = [];
  for (let i = 1; i < TAB_ORDER.length; i++) {
    await panel.key('Tab', ['Shift']);
    backward.push(await panel.focused());
  }
  assert.deepEqual(backward, TAB_ORDER.slice(0, -1).reverse(), 'Shift+Tab');
});

async function back(panel, times) {
  for (let i = 0; i < times; i++) await panel.key('Tab', ['Shift']);
}

eachEngine(test, engineNames(), 'fields, Setting, the side switch, the trackbar and Start by keys', async (panel) => {
  await focusStart(panel);
  await panel.keys('Tab', 'Tab');
  assert.equal(await panel.value('EditY2'), '6', 'y2 before a field was left');
  for (const text of ['0', '10', '-2.5']) {
    await panel.typeHere(text);
    await panel.key('Tab');
  }
  assert.equal(await panel.value('EditY2'), '7.50', 'leaving y1 wrote y2');
  await panel.key('Enter');
  assert.ok(await white(panel), 'Return in a field drew nothing');
  await back(panel, 3); // to x1
  for (const text of ['-6', '6', '-6']) {
    await panel.typeHere(text);
    await panel.key('Tab');
  }
  assert.equal(await panel.value('EditY2'), '6.00', 'leaving y1 wrote y2 again');

  await panel.key('Tab');
  assert.equal(await panel.focused(), IDS.Setting);
  await panel.key('Enter');
  const setting = await panel.picture();
  assert.ok(setting.data.equals(reference.setting.data),
    `Setting by Return: ${differences(setting, reference.setting)}`);

  await panel.key('c', ['Alt']);
  await poll(async () => (await panel.text('Direction')) === 'Circle out', 10, 'Alt+C to say "Circle out"');
  assert.equal(await panel.focused(), IDS.Setting, 'the focus stayed on Setting');
  await panel.key('Space');
  const outside = await panel.picture();
  assert.ok(!outside.data.equals(reference.setting.data), 'Setting by Space drew the wheel outside');
  await panel.key('c', ['Alt']);
  await poll(async () => (await panel.text('Direction')) === 'Circle in', 10, 'Alt+C to say "Circle in"');
  await panel.key('Enter');

  await panel.keys('Tab', 'Tab');
  assert.equal(await panel.focused(), IDS.TrackBar1);
  for (const [key, position] of TRACKBAR_KEYS) {
    await panel.key(key);
    assert.equal(Number(await panel.value('TrackBar1')), position, `the trackbar after ${key}`);
  }

  await panel.recordDrawing();
  await back(panel, TAB_ORDER.length - 1);
  assert.equal(await panel.focused(), IDS.Start);
  await panel.key('Space');
  const seen = await panel.settled(120, 2.0);
  assert.ok(seen.length > 100, `Start by Space showed ${seen.length} pictures`);
  const after = await panel.picture();
  assert.ok(after.data.equals(reference.setting.data), `after the roll: ${differences(after, reference.setting)}`);
}, { needs: 'focus' });
