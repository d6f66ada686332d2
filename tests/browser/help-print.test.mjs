// The help and the printed page.  F1 or the menu's Help opens a box that
// lists every item of the picture's menu as the menu shows it (name, key,
// tip); Esc closes it and the focus goes back.  Printed (Chromium's PDF),
// the page holds the picture alone, as large as the paper allows, with its
// caption naming R, r, the side and the traced point.

import test from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import pngjs from 'pngjs';
import { engineNames } from './lib/engines.mjs';
import { eachEngine, poll } from './lib/panel.mjs';

function pageHelp() {
  const box = document.getElementById('HelpBox');
  const rows = [...document.querySelectorAll('#HelpFunctions tr')]
    .map((tr) => [...tr.cells].map((cell) => cell.textContent));
  const items = [...document.querySelectorAll('#PictureMenu button')].filter((item) => !item.hidden)
    .map((item) => {
      const copy = item.cloneNode(true);
      const key = copy.querySelector('kbd');
      key?.remove();
      return [copy.textContent.trim(), key?.textContent ?? '', item.title];
    });
  return { open: box.open, modal: box.matches(':modal'), rows, items };
}

async function assertHelpListsTheMenu(panel) {
  const help = await poll(async () => {
    const shown = await panel.evaluate(pageHelp);
    return shown.open && shown;
  }, 30, 'the help to open');
  assert.ok(help.modal, 'the help is a modal dialog');
  assert.ok(help.items.length >= 14, `${help.items.length} menu items`);
  assert.deepEqual(help.rows, help.items);
  for (const [name, key] of [['Print...', 'Ctrl+P'], ['Help', 'F1'], ['Save the picture as PNG', 'Ctrl+S']])
    assert.ok(help.rows.some((row) => row[0] === name && row[1] === key), `${name} listed with ${key}`);
  return help;
}

async function assertEscCloses(panel, focusedBefore) {
  await panel.key('Escape');
  await poll(async () => !(await panel.evaluate(pageHelp)).open, 30, 'the help to close');
  await poll(async () => (await panel.focused()) === focusedBefore, 30,
    `the focus back on ${focusedBefore}`);
}

eachEngine(test, engineNames(), 'F1 opens the help over the menu\'s items; Esc closes it, the focus back', async (panel) => {
  await panel.click('EditR0');
  await panel.key('F1');
  await assertHelpListsTheMenu(panel);
  await assertEscCloses(panel, 'EditR0');
}, { needs: 'focus' });

eachEngine(test, engineNames(), 'the menu\'s Help opens it; it lists an item added to the menu', async (panel) => {
  await panel.evaluate(() => {
    const added = document.createElement('button');
    added.type = 'button';
    added.setAttribute('role', 'menuitem');
    added.title = 'Counts the loops the curve makes';
    added.append('Count the loops');
    document.getElementById('PictureMenu').append(added);
  });
  await panel.fromMenu('HelpItem');
  const help = await assertHelpListsTheMenu(panel);
  assert.deepEqual(help.rows.at(-1), ['Count the loops', '', 'Counts the loops the curve makes']);
  await assertEscCloses(panel, 'Image1');
}, { needs: 'focus' });

// The columns a colour spans in a rendered page (near it: antialiased).
function spanOf(png, [r, g, b]) {
  let left = Infinity;
  let right = -Infinity;
  for (let y = 0; y < png.height; y++)
    for (let x = 0; x < png.width; x++) {
      const at = (y * png.width + x) * 4;
      if (Math.abs(png.data[at] - r) < 40 && Math.abs(png.data[at + 1] - g) < 40
          && Math.abs(png.data[at + 2] - b) < 40) {
        left = Math.min(left, x);
        right = Math.max(right, x);
      }
    }
  return right - left + 1;
}

// Chromium alone prints to a PDF when driven.
eachEngine(test, engineNames().filter((name) => name === 'chromium'), 'printed, the page is the picture as large as the paper allows and its caption', async (panel) => {
  await panel.click('Setting');
  await poll(async () => (await panel.text('PrintCaption')).startsWith('R = 3'), 30, 'the caption');
  await poll(async () => {
    const { data } = await panel.picture();
    for (let at = 0; at < data.length; at += 3)
      if (data[at] === 255 && data[at + 1] === 0 && data[at + 2] === 0) return true;
    return false;
  }, 30, 'the fixed circle drawn');
  const cdp = await panel.engine.cdp();
  const { data } = await cdp.send('Page.printToPDF', {
    paperWidth: 8.27, paperHeight: 11.69, printBackground: false, preferCSSPageSize: true,
  });
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'printed-'));
  try {
    const pdf = path.join(folder, 'page.pdf');
    fs.writeFileSync(pdf, Buffer.from(data, 'base64'));
    const info = execFileSync('pdfinfo', [pdf]).toString();
    assert.match(info, /Pages:\s+1\n/);
    assert.match(info, /Page size:\s+595\.\d* x 841\.\d* pts \(A4\)|Page size:\s+595 x 842 pts \(A4\)/);
    const words = execFileSync('pdftotext', [pdf, '-']).toString().replace(/\s+/g, ' ').trim();
    assert.equal(words, 'R = 3, r = 1, the wheel rolling inside the fixed circle; '
      + 'traced point 1 wheel radii from the wheel\'s centre');
    execFileSync('pdftoppm', ['-r', '40', '-png', '-singlefile', pdf, path.join(folder, 'page')]);
    const page = pngjs.PNG.sync.read(fs.readFileSync(path.join(folder, 'page.png')));
    // The picture across the page less its margins (1 cm each side), the
    // fixed circle half of it.
    const side = page.width * (1 - 2 / 21);
    const red = spanOf(page, [255, 0, 0]);
    assert.ok(red > side * 0.45 && red < side * 0.53, `the fixed circle spans ${red} of ${side}`);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
