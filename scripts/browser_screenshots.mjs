// The page's screenshots for the docs: after Setting, in Chromium and in
// WebKit, written to docs/browser-ENGINE.png; in German, Arabic and
// Japanese (Chromium, ?lang=), written to docs/page-LANG.png.
//   ROLLWHEEL_PAGE=build/web/web/rollwheel.html node scripts/browser_screenshots.mjs
// (after tests/browser/run-tests.sh has installed the test tooling)
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { PAGE, Panel } from '../tests/browser/lib/panel.mjs';

const DOCS = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', 'docs');

const SHOTS = [
  ['chromium', '', 'browser-chromium.png'],
  ['webkit', '', 'browser-webkit.png'],
  ...['de', 'ar', 'ja'].map((language) => ['chromium', `?lang=${language}`, `page-${language}.png`]),
];

for (const [name, query, picture] of SHOTS) {
  const panel = await Panel.open(name, { url: pathToFileURL(PAGE).href + query });
  try {
    await panel.recordDrawing();
    await panel.click('Setting');
    await panel.settled(30, 0.5);
    const file = path.join(DOCS, picture);
    fs.writeFileSync(file, await panel.engine.screenshot());
    console.log(`written: ${path.relative(process.cwd(), file)}`);
  } finally {
    await panel.close();
  }
}
