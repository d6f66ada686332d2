// After Exit the ended page's Start again starts the program afresh: what
// was typed before is gone, the fields are the start-up texts, or a
// lesson's link's when the page was opened from one, and Setting draws the
// desktop's picture.

import test from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { engineNames } from './lib/engines.mjs';
import { PAGE, SHOWN_WITHIN, eachEngine, poll } from './lib/panel.mjs';
import { desktopReference, desktopSetting, differences } from './lib/pictures.mjs';
import { tables } from './lib/tables.mjs';

const SELF = pathToFileURL(PAGE).href;
const reference = desktopReference();

const CASES = [
  { opened: 'as it is', fragment: '', fields: {}, steps: [] },
  { opened: 'from a lesson\'s link', fragment: '#R=4.5&r=1.5', fields: { EditR0: '4.5', EditR: '1.5' },
    steps: ['EditR0=4.5', 'EditR=1.5'] },
];

function pageState() {
  const ended = document.getElementById('Ended');
  const button = document.getElementById('StartAgain');
  return {
    state: document.documentElement.dataset.rollwheel,
    startAgain: !ended.hidden && button.getBoundingClientRect().width > 0 ? button.textContent : null,
  };
}

for (const { opened, fragment, fields, steps } of CASES) {
  const wanted = steps.length ? desktopSetting(steps, reference.setting) : reference.setting;
  eachEngine(test, engineNames(), `Start again after Exit starts the program afresh, the page opened ${opened}`, async (panel) => {
    await panel.typeInto('EditX1', '-3');
    await panel.click('Exit');
    const ended = await poll(async () => {
      const now = await panel.evaluate(pageState);
      return now.state === 'ended' && now.startAgain && now;
    }, SHOWN_WITHIN, 'the ended page with its button');
    assert.equal(ended.startAgain, 'Start again', 'the button');

    await panel.click('StartAgain');
    await poll(async () => {
      try {
        return (await panel.evaluate(pageState)).state === 'ready';
      } catch {
        return false;  // between two pages
      }
    }, SHOWN_WITHIN, 'the program started again');
    const expected = { ...tables.startup_texts, ...fields };
    const shown = {};
    for (const field of Object.keys(expected)) shown[field] = await panel.value(field);
    assert.deepEqual(shown, expected, 'the fields started afresh');
    if (!steps.length) await panel.click('Setting');
    let picture = null;
    await poll(async () => {
      picture = await panel.picture();
      return picture.data.equals(wanted.data);
    }, SHOWN_WITHIN, 'Setting').catch(() => {});
    assert.ok(picture.data.equals(wanted.data), `Setting: ${differences(picture, wanted)}`);
  }, { url: SELF + fragment });
}
