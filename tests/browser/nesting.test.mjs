// A burst of Starts, all clicked at once: each runs nested in the wait of
// the one before, on the browser engine's own stack, which the page cannot
// measure.  The page bounds the nesting below what every engine holds, so
// the Start at the bound is refused with the desktop's box and the program
// goes on; past the engine's stack it would throw out of the program and
// end it.  After the box's OK, Exit ends every roll at once.

import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { engineNames } from './lib/engines.mjs';
import { PAGE, SHOWN_WITHIN, eachEngine, poll } from './lib/panel.mjs';

const TABLE_FILE = path.join(path.dirname(PAGE), 'user_texts.json');
const texts = JSON.parse(fs.readFileSync(TABLE_FILE, 'utf8')).texts;

// Well past the bound: the clicks after the refused one come while its box
// is open, and are dropped as input to the windows is.
const CLICKS = 400;

eachEngine(test, engineNames(), 'a burst of Starts is refused at the bound, and the page goes on',
  async (panel) => {
    await panel.click('Button2');
    await panel.evaluate((clicks) => {
      window.rollwheelDeepest = 0;
      document.addEventListener('rollwheel-frame', (event) => {
        window.rollwheelDeepest = Math.max(window.rollwheelDeepest, event.detail.depth);
      });
      const start = document.getElementById('Start_Button');
      for (let i = 0; i < clicks; i++) start.click();
    }, CLICKS);
    const box = await poll(() => panel.box(), SHOWN_WITHIN * 4, 'the box of the Start refused');
    assert.equal(box.message, `${texts['fault.too_deep']}.`);
    const depth = await panel.evaluate(() => window.rollwheelDeepest);
    assert.ok(depth > 1 && depth < CLICKS, `rolls nested ${depth} deep before the refusal`);
    assert.notEqual(await panel.evaluate(() => document.documentElement.dataset.rollwheel), 'ended',
      'the program ended');

    await panel.click('ErrorBoxOK');
    await poll(async () => (await panel.box()) === null, SHOWN_WITHIN, 'the box to close');
    await panel.click('Button1');
    await poll(() => panel.evaluate(() => document.documentElement.dataset.rollwheel === 'ended'),
      SHOWN_WITHIN * 4, 'Exit to end the program');
    assert.equal(await panel.box(), null, 'a box after Exit');
  }, { timeout: 600000 });
