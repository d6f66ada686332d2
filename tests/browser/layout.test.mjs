// The two windows as the desktop's: the panel's controls at their designed
// places and sizes in its client area, the client areas at their designed
// sizes, side by side on a wide screen and the panel above the picture on a
// narrow one.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { IDS, eachEngine } from './lib/panel.mjs';
import { tables } from './lib/tables.mjs';

// The element that has the trackbar's designed box: the range input turns
// inside it.
const BOXED = { ...IDS, TrackBar1: 'TrackBar1_Channel' };

function pageBoxes(ids) {
  const box = (id) => {
    const { left, top, width, height } = document.getElementById(id).getBoundingClientRect();
    return { left, top, width, height };
  };
  return Object.fromEntries(ids.map((id) => [id, box(id)]));
}

const within = (box, client) => [box.left - client.left, box.top - client.top, box.width, box.height];

eachEngine(test, engineNames(), 'the controls at their designed places, the windows side by side or stacked', async (panel) => {
  await panel.engine.resize(1024, 768);
  const names = Object.keys(tables.controls);
  const boxes = await panel.evaluate(pageBoxes,
    ['Panel_Client', 'Panel1', 'Control_Panel', 'Draw2D', ...names.map((name) => BOXED[name])]);
  const client = boxes.Panel_Client;
  assert.deepEqual([client.width, client.height], tables.panel_size, 'the panel\'s client area');
  assert.deepEqual([boxes.Panel1.width, boxes.Panel1.height], tables.drawing_size, 'the picture\'s');
  for (const name of names)
    assert.deepEqual(within(boxes[BOXED[name]], client), tables.controls[name], name);
  assert.ok(boxes.Draw2D.left >= boxes.Control_Panel.left + boxes.Control_Panel.width,
    'the picture beside the panel in a 1024 px window');

  await panel.engine.resize(600, 900);
  const narrow = await panel.evaluate(pageBoxes, ['Control_Panel', 'Draw2D']);
  assert.ok(narrow.Draw2D.top >= narrow.Control_Panel.top + narrow.Control_Panel.height,
    'the panel above the picture in a 600 px window');
});
