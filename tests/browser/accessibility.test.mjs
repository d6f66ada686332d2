// The page as assistive technology reads it: the names and roles the
// desktop's screen reader test reads (tests/e2e/test_accessibility.py), in
// Chromium's accessibility tree; the picture's description in a live region
// after Setting, and axe-core finding no violation (the picture's menu and
// the traced point's box open too), in every engine.

import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { engineNames } from './lib/engines.mjs';
import { SHOWN_WITHIN, eachEngine, poll } from './lib/panel.mjs';
import { tables } from './lib/tables.mjs';

const AXE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
// AT-SPI's roles as a browser's accessibility tree has them: the side
// switch, a label that is clicked on the desktop, is a control in a page.
const BROWSER_ROLES = {
  'push button': ['button'], text: ['textbox'], slider: ['slider'], image: ['image', 'img'],
  label: ['StaticText', 'button', 'switch', 'checkbox', 'LabelText'],
};
const WINDOW_CAPTIONS = ['Control panel', 'Vantrel'];

function liveTexts() {
  return Array.from(document.querySelectorAll('[aria-live], [role=status], [role=log]'))
    .map((region) => region.textContent.trim());
}

eachEngine(test, engineNames(), 'axe-core finds no violation, before and after Setting, with the menu and the box open', async (panel) => {
  await panel.evaluate((source) => { (0, eval)(source); }, AXE);
  const violations = () => panel.evaluate(() => axe.run(document, { resultTypes: ['violations'] })
    .then((results) => results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`)));
  assert.deepEqual(await violations(), [], 'at start');
  await panel.click('Setting');
  assert.deepEqual(await violations(), [], 'after Setting');
  await panel.click('PictureMenuButton');
  assert.deepEqual(await violations(), [], 'with the picture\'s menu open');
  await panel.click('TracedPointItem');
  await poll(() => panel.evaluate(() => document.getElementById('TracedPointBox').open), SHOWN_WITHIN,
    'the traced point\'s box');
  assert.deepEqual(await violations(), [], 'with the traced point\'s box open');
});

eachEngine(test, engineNames(), 'the picture\'s description in a live region after Setting', async (panel) => {
  await panel.click('Setting');
  const texts = await poll(async () => {
    const found = await panel.evaluate(liveTexts);
    return found.includes(tables.setting_description) && found;
  }, 10, 'the description').catch(async () => panel.evaluate(liveTexts));
  assert.ok(texts.includes(tables.setting_description), `live regions say ${JSON.stringify(texts)}`);
});

eachEngine(test, ['chromium'], 'the controls\' names and roles in the accessibility tree', async (panel) => {
  const cdp = await panel.engine.cdp();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const named = nodes.filter((node) => !node.ignored)
    .map((node) => ({ role: node.role?.value, name: node.name?.value ?? '' }));
  for (const { role, name } of tables.read_names) {
    const roles = named.filter((node) => node.name === name).map((node) => node.role);
    assert.ok(roles.some((found) => BROWSER_ROLES[role].includes(found)),
      `"${name}" should be ${BROWSER_ROLES[role].join(' or ')}; found as ${JSON.stringify(roles)}`);
  }
  for (const caption of WINDOW_CAPTIONS) {
    assert.ok(named.some((node) => node.name === caption), `nothing is named "${caption}"`);
  }
});
