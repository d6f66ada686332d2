// The single file opened from file:// with the network off, in a fresh
// profile: it shows its picture, draws and rolls, and asks for nothing but
// itself (and data: or blob: addresses it makes).  Chromium and Firefox
// refuse every request that would leave the machine and list each one,
// WebKit sends them to a proxy that does the same (engines.mjs).

import test from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { engineNames } from './lib/engines.mjs';
import { PAGE, eachEngine } from './lib/panel.mjs';
import { desktopReference, differences } from './lib/pictures.mjs';

const reference = desktopReference();
const SELF = pathToFileURL(PAGE).href;

const foreign = (url) => url !== SELF && !/^(data|blob):/.test(url);

eachEngine(test, engineNames(), 'rollwheel.html from file:// with the network off asks for nothing else', async (panel) => {
  await panel.click('Setting');
  const setting = await panel.picture();
  assert.ok(setting.data.equals(reference.setting.data), `Setting offline: ${differences(setting, reference.setting)}`);
  await panel.recordDrawing();
  await panel.click('Start');
  await panel.settled(120, 2.0);
  assert.deepEqual(panel.engine.requests.filter(foreign), [], 'requests beyond the file itself');
}, { offline: true });
