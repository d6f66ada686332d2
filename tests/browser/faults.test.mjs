// Every fault of the desktop's fault table (tests/e2e/test_fault_table.py,
// read through desktop_tables.py): the same steps give the same box, titled
// "rollwheel" with the exact message and one OK; Return closes it and the
// page goes on: the fields restored, Setting draws the start-up picture.

import test from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { cannot, engineNames, missing } from './lib/engines.mjs';
import { Panel, poll } from './lib/panel.mjs';
import { desktopReference, differences } from './lib/pictures.mjs';
import { tables } from './lib/tables.mjs';

const reference = desktopReference();

async function act(panel, [kind, what, text]) {
  if (kind === 'type') await panel.typeInto(what, text);
  else if (kind === 'key') await panel.key(what);
  else await panel.click(what);
}

function pixel(picture, [x, y]) {
  const i = (y * picture.width + x) * 3;
  return [...picture.data.subarray(i, i + 3)];
}

async function checkRow(panel, row) {
  for (const step of row.steps) {
    await act(panel, step);
    assert.equal(await panel.box(), null, `a box showed up already after ${step}`);
  }
  await act(panel, row.trigger);
  const box = await poll(() => panel.box(), 5, `the box after ${JSON.stringify(row.trigger)}`);
  assert.deepEqual(box, { title: 'rollwheel', message: row.message, buttons: ['OK'], focused: true },
    'the box: its title, its exact text, one OK, the focus in it');
  await panel.key('Enter');
  await poll(async () => (await panel.box()) === null, 10, 'Return to close the box');
  await sleep(500);
  assert.equal(await panel.box(), null, 'a box came back after it was closed');

  for (const field of row.restore) await panel.typeInto(field, tables.startup_texts[field]);
  await panel.click('Setting');
  assert.equal(await panel.box(), null, 'a box after restoring the fields and Setting');
  const picture = await panel.picture();
  if (row.mode === 'copy') {
    assert.ok(picture.data.equals(reference.setting.data),
      `Setting after the fault: ${differences(picture, reference.setting)}`);
  } else {
    for (const { at, colour, what } of tables.startup_not_xor_pixels) {
      assert.deepEqual(pixel(picture, at), colour, `Setting after the fault, not-xor: ${what}`);
    }
  }
  const texts = {};
  for (const field of Object.keys(tables.startup_texts)) texts[field] = await panel.value(field);
  assert.deepEqual(texts, tables.startup_texts, 'the fields after restoring them');
}

for (const name of engineNames()) {
  const skip = missing(name) || cannot(name, 'focus');
  test(`every fault shows its box and the page goes on (${name})`, { timeout: 400000, skip }, async (t) => {
    let panel = null;
    try {
      for (const row of tables.faults) {
        panel ??= await Panel.open(name);
        let passed = false;
        await t.test(row.name, async () => {
          await checkRow(panel, row);
          passed = true;
        });
        if (!passed) { // the state after a failure is unknown
          await panel.close();
          panel = null;
        }
      }
    } finally {
      if (panel) await panel.close();
    }
  });
}

