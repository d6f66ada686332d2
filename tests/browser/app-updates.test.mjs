// The installed app and its releases, served by a loopback server that
// marks every file fresh for a year: installed, it takes a release changed
// only in its page at the next start, and a whole new release too; a page
// open when one arrives says so and reloads on its button, after the roll
// that runs; with the server stopped, each release installed starts, the
// last one draws, and only its cache is left.

import test, { afterEach } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { engineNames } from './lib/engines.mjs';
import { eachEngine, poll, SHOWN_WITHIN } from './lib/panel.mjs';
import { desktopReference, differences } from './lib/pictures.mjs';
import {
  APP, ReleaseServer, editFile, filesOf, newRelease, releaseOf, removeReleases, withCustomSection,
} from './lib/releases.mjs';

const reference = desktopReference();
const server = new ReleaseServer(APP);
await server.start();
// Each engine's test begins with the build's release served.
afterEach(async () => {
  server.serve(APP);
  if (!server.listening) await server.start();
});
test.after(async () => {
  await server.stop();
  removeReleases();
});

function pageRelease() {
  return document.querySelector('meta[name="rollwheel-release"]').content;
}

function pageReady() {
  return document.documentElement.dataset.rollwheel === 'ready';
}

// The worker in and the caches it left.
async function pageWorker() {
  const registration = await navigator.serviceWorker.ready;
  return {
    controlled: navigator.serviceWorker.controller !== null,
    active: registration.active?.state ?? null,
    caches: await caches.keys(),
  };
}

async function installed(panel, release) {
  let worker = null;
  return poll(async () => {
    worker = await panel.evaluate(pageWorker);
    // Not whether this page is controlled yet: WebKit's clients.claim()
    // now and then leaves an open page to its next start, which the
    // offline start after each install then proves served by the worker.
    // And WebKit now and then shows a page that the worker has taken over
    // its worker "activating" for minutes; a worker that really stayed so
    // would hold that offline start's page back, and fail it.
    return (worker.active === 'activated' || (worker.active === 'activating' && worker.controlled))
      && JSON.stringify(worker.caches) === JSON.stringify([`rollwheel ${server.url} ${release}`]) && worker;
  }, SHOWN_WITHIN, `release ${release} installed, alone in the caches`).catch((error) => {
    throw new Error(`${error.message}; the worker: ${JSON.stringify(worker)}`);
  });
}

// A start of the app: the page opened anew.
async function start(panel) {
  await panel.engine.open(server.url);
  await poll(() => panel.evaluate(pageReady), SHOWN_WITHIN, 'the page to be ready');
  return panel.evaluate(pageRelease);
}

// A start with the server stopped: the release installed, from the cache.
async function offlineStart(panel, release) {
  await server.stop();
  try {
    assert.equal(await start(panel), release, 'offline, the release installed');
    assert.ok((await panel.evaluate(pageWorker)).controlled, 'offline, the page served by the worker');
  } finally {
    await server.start();
  }
}

function pageOnly(folder) {
  editFile(folder, 'index.html', (page) => String(page).replace(
    /<meta name="description" content="([^"]*)"/, '<meta name="description" content="$1 (2)"'));
}

function everyFile(folder) {
  pageOnly(folder);
  for (const name of filesOf(folder, '.wasm')) editFile(folder, name, (wasm) => withCustomSection(wasm, '3'));
  for (const name of filesOf(folder, '.png')) editFile(folder, name, (png) => Buffer.concat([png, Buffer.from('3')]));
  for (const name of filesOf(folder, '.webmanifest')) {
    editFile(folder, name, (text) => {
      const manifest = JSON.parse(text);
      manifest.description += ' (3)';
      return JSON.stringify(manifest);
    });
  }
}

function pageRolls() {
  window.__rolling = { frames: 0, ended: false, still: true };
  document.addEventListener('rollwheel-frame', () => { window.__rolling.frames++; });
  document.addEventListener('rollwheel-roll-ended', () => { window.__rolling.ended = true; });
}

function pageBanner() {
  const banner = document.getElementById('UpdateBanner');
  return !banner.hidden && banner.getBoundingClientRect().height > 0 && banner.textContent.trim();
}

eachEngine(test, engineNames(),
  'the installed app takes each release at its next start, says so in an open page, and works offline',
  async (panel) => {
    const first = releaseOf(APP);
    assert.equal(await start(panel), first, 'the release served');
    await installed(panel, first);
    await offlineStart(panel, first);

    // Only the page changed: a new worker all the same, and the page at once.
    const second = newRelease(APP, pageOnly);
    assert.notEqual(releaseOf(second), first, 'a page changed makes a release');
    assert.notEqual(fs.readFileSync(path.join(second, 'sw.js'), 'utf8'),
      fs.readFileSync(path.join(APP, 'sw.js'), 'utf8'), 'the worker of the new release');
    server.serve(second);
    assert.equal(await start(panel), releaseOf(second), 'the next start shows the page changed');
    await installed(panel, releaseOf(second));
    await offlineStart(panel, releaseOf(second));

    // A whole new release while the page is open: the page says so; its
    // button during a roll reloads once the roll has ended.
    const third = newRelease(second, everyFile);
    assert.equal(filesOf(third, '.wasm').filter((name) => filesOf(second, '.wasm').includes(name)).length, 0,
      'the module of the third release has a new name');
    server.serve(third);
    await panel.evaluate(pageRolls);
    await panel.evaluate(() => navigator.serviceWorker.ready.then((registration) => registration.update()));
    const banner = await poll(() => panel.evaluate(pageBanner), SHOWN_WITHIN, 'the page to say that a release is ready');
    assert.match(banner, /new version/, 'the banner');
    assert.equal(await panel.evaluate(pageRelease), releaseOf(second), 'the open page, still the release it was');

    await panel.speed(4);
    await panel.click('Setting');
    await panel.click('Start');
    await poll(() => panel.evaluate(() => window.__rolling.frames > 0), SHOWN_WITHIN, 'the roll to run');
    await panel.click('UpdateReload');
    const during = await panel.evaluate(() => ({ ...window.__rolling }));
    assert.equal(during.still, true, 'the page reloaded during the roll');
    assert.equal(during.ended, false, 'the roll lasts beyond the click (the check would prove nothing)');
    await poll(async () => {
      try {
        return (await panel.evaluate(pageRelease)) === releaseOf(third) && panel.evaluate(pageReady);
      } catch {
        return false;  // between two pages
      }
    }, 180, 'the page to reload with the third release once the roll has ended');
    await installed(panel, releaseOf(third));

    // The server gone: the last release starts from the cache and draws.
    await server.stop();
    assert.equal(await start(panel), releaseOf(third), 'offline, the last release');
    await panel.click('Setting');
    const setting = await poll(async () => {
      const picture = await panel.picture();
      return picture.data.equals(reference.setting.data) && picture;
    }, SHOWN_WITHIN, 'Setting offline').catch(async () => panel.picture());
    assert.ok(setting.data.equals(reference.setting.data), `Setting offline: ${differences(setting, reference.setting)}`);
    assert.deepEqual((await panel.evaluate(pageWorker)).caches, [`rollwheel ${server.url} ${releaseOf(third)}`],
      'the caches offline');
  }, { url: server.url, timeout: 400000, needs: 'serviceWorker' });
