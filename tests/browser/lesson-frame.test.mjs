// A lesson in a learning platform's page: the installable app, served from
// another origin, in an <iframe> as README gives it.  The frame opens set up
// from its address's lesson; in a frame without the clipboard's permission
// the menu's link shows in its box, and with it the clipboard takes it.

import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, missing } from './lib/engines.mjs';
import { SHOWN_WITHIN, poll } from './lib/panel.mjs';
import { desktopReference, desktopSetting, differences } from './lib/pictures.mjs';
import { APP, ReleaseServer } from './lib/releases.mjs';

const LESSON = { R: '4', r: '0.8', side: 'out' };
const wanted = desktopSetting(['EditR0=4', 'EditR=0.8', 'outside'], desktopReference().setting);
const app = new ReleaseServer(APP);
const platformFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'rollwheel-platform-'));
const platform = new ReleaseServer(platformFolder);
await app.start();
await platform.start();
test.after(async () => {
  await app.stop();
  await platform.stop();
  fs.rmSync(platformFolder, { recursive: true, force: true });
});

// The frame's permissions, as a platform's page writes them.
const FRAMES = [
  { allow: 'fullscreen', copies: false },
  { allow: 'fullscreen; clipboard-write; clipboard-read', copies: true },
];

function framePicture() {
  const canvas = document.getElementById('Image1');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let text = '';
  for (let i = 0; i < data.length; i += 4) text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
  return btoa(text);
}

function frameLink() {
  const box = document.getElementById('LessonLinkBox');
  return { box: box.open ? document.getElementById('LessonLinkText').value : null,
    told: document.getElementById('LessonLinkCopied').textContent };
}

for (const { allow, copies } of FRAMES) {
  test(`a lesson in another site's frame (allow="${allow}")`, { skip: missing('chromium'), timeout: 240000 }, async () => {
    const lessonUrl = `${app.url}#${new URLSearchParams(LESSON)}`;
    fs.writeFileSync(path.join(platformFolder, 'index.html'), `<!DOCTYPE html><title>Course</title>
<iframe src="${lessonUrl}" title="Rollwheel" width="1000" height="700" allow="${allow}"></iframe>`);
    const engine = await launch('chromium');
    try {
      // The test reads the clipboard back (a frame's permission is its
      // embedder's).
      for (const server of [app, platform]) {
        await engine.browser.defaultBrowserContext().overridePermissions(new URL(server.url).origin,
          ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      }
      await engine.open(platform.url);
      const frame = await poll(async () => {
        const found = engine.page.frames().find((f) => f.url().startsWith(app.url));
        return found && await found.evaluate(() => document.documentElement.dataset.rollwheel === 'ready') && found;
      }, SHOWN_WITHIN, 'the frame ready');
      let picture = null;
      await poll(async () => {
        picture = { ...wanted, data: Buffer.from(await frame.evaluate(framePicture), 'base64') };
        return picture.data.equals(wanted.data);
      }, SHOWN_WITHIN, 'the lesson drawn').catch(() => {});
      assert.ok(picture.data.equals(wanted.data), `the lesson in the frame: ${differences(picture, wanted)}`);

      await frame.click('#PictureMenuButton');
      await frame.click('#LessonLinkItem');
      const shown = await poll(async () => {
        const now = await frame.evaluate(frameLink);
        return (now.box || now.told) && now;
      }, 10, 'the link copied or shown');
      assert.equal(Boolean(shown.told), copies, 'the clipboard took the link');
      const link = copies ? await frame.evaluate(() => navigator.clipboard.readText()) : shown.box;
      assert.ok(link.startsWith(app.url + '#'), `the link is the app's: ${link}`);
      const lesson = Object.fromEntries(new URLSearchParams(new URL(link).hash.slice(1)));
      for (const [name, text] of Object.entries(LESSON)) assert.equal(lesson[name], text, `the link's ${name}`);
    } finally {
      await engine.close();
    }
  });
}
