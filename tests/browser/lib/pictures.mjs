// Pictures as the tests compare them: 8-bit RGB bytes, their digest, and
// the desktop program's reference pictures (desktop_reference.py, which
// takes them as the cross and Windows checks do).

import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const HERE = path.dirname(new URL(import.meta.url).pathname);
const REPO = path.resolve(HERE, '..', '..', '..');
export const REFERENCE_FRAMES = Number(process.env.ROLLWHEEL_REFERENCE_FRAMES ?? 24);

// The digest of a picture's RGB bytes (stride 3: RGB, 4: RGBA, alpha left
// out), two 32-bit hashes of every byte.  Self-contained: the page runs it
// too, from its source.
export function digest(data, stride) {
  let a = 0x811c9dc5;
  let b = 0;
  for (let i = 0; i < data.length; i += stride) {
    for (let k = 0; k < 3; k++) {
      a = Math.imul(a ^ data[i + k], 16777619);
      b = (Math.imul(b, 31) + data[i + k] + 1) | 0;
    }
  }
  return `${(a >>> 0).toString(16)}.${(b >>> 0).toString(16)}`;
}

// How two pictures differ, for a failure's message.
export function differences(a, b) {
  if (a.data.length !== b.data.length) return `sizes differ: ${a.data.length} and ${b.data.length} bytes`;
  let count = 0;
  let first = null;
  for (let i = 0; i < a.data.length; i += 3) {
    if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2]) {
      count++;
      if (!first) {
        const pixel = i / 3;
        first = `(${pixel % a.width}, ${Math.floor(pixel / a.width)}): `
          + `${[...a.data.subarray(i, i + 3)]} against ${[...b.data.subarray(i, i + 3)]}`;
      }
    }
  }
  return `${count} pixels differ, the first at ${first}`;
}

// How what the screen shows (Panel.shownPicture) differs from the picture
// (RGB) with each picture pixel a whole block × block of device pixels, or
// null when it does not.  Only what lies inside the screenshot is compared.
export function shownDifferences(picture, shown, block) {
  if (shown.width !== picture.width * block || shown.height !== picture.height * block)
    return `the picture takes ${shown.width} × ${shown.height} device pixels, `
      + `not ${picture.width * block} × ${picture.height * block}`;
  const { screen } = shown;
  const right = Math.min(shown.width, screen.shownWidth - shown.left);
  const bottom = Math.min(shown.height, screen.shownHeight - shown.top);
  if (shown.left < 0 || shown.top < 0 || right < block || bottom < block)
    return `the picture's box (${shown.left}, ${shown.top}) is not on the `
      + `${screen.width} × ${screen.height} screen`;
  let count = 0;
  let first = null;
  for (let y = 0; y < bottom; y++) {
    for (let x = 0; x < right; x++) {
      const s = 4 * ((shown.top + y) * screen.width + shown.left + x);
      const p = 3 * (Math.floor(y / block) * picture.width + Math.floor(x / block));
      if (screen.data[s] !== picture.data[p] || screen.data[s + 1] !== picture.data[p + 1]
          || screen.data[s + 2] !== picture.data[p + 2]) {
        count++;
        first ??= `device pixel (${x}, ${y}) shows ${[...screen.data.subarray(s, s + 3)]}, `
          + `the picture's pixel ${[...picture.data.subarray(p, p + 3)]}`;
      }
    }
  }
  return count ? `${count} device pixels differ; the first: ${first}` : null;
}

// The picture a not-xor figure drawn over a picture with another already
// on it leaves: each not-xor stroke of one colour xors its pixels with one
// constant, so with base B and the two pictures F and G (B with each figure
// alone) the picture with both is F xor G xor B.
export function composed(base, first, second) {
  const data = Buffer.alloc(base.data.length);
  for (let i = 0; i < data.length; i++) data[i] = first.data[i] ^ second.data[i] ^ base.data[i];
  return { width: base.width, height: base.height, data };
}

function programKey(program) {
  return crypto.createHash('sha256').update(fs.readFileSync(program)).digest('hex').slice(0, 16);
}

// The desktop program's Setting picture and first frames, made once per
// program file (under a lock: test files run side by side) into
// build/browser-reference/.
export function desktopReference() {
  const program = process.env.ROLLWHEEL_DESKTOP
    ?? path.join(REPO, 'build', 'default', 'panel', 'rollwheel');
  if (!fs.existsSync(program)) throw new Error(`no desktop program at ${program} (ROLLWHEEL_DESKTOP)`);
  const folder = path.join(process.env.ROLLWHEEL_REFERENCE_DIR ?? path.join(REPO, 'build', 'browser-reference'),
    `${programKey(program)}-${REFERENCE_FRAMES}`);
  const index = path.join(folder, 'pictures.json');
  if (!fs.existsSync(index)) {
    fs.mkdirSync(path.dirname(folder), { recursive: true });
    const made = spawnSync('flock', [`${folder}.lock`, 'sh', '-c',
      '[ -e "$1" ] || python3 "$2" "$3" "$4" "$5"', 'sh', index,
      path.join(REPO, 'tests', 'browser', 'desktop_reference.py'), program, folder,
      String(REFERENCE_FRAMES)], { encoding: 'utf8', timeout: 600000 });
    if (made.status !== 0) throw new Error(`the desktop reference failed: ${made.stdout}${made.stderr}`);
  }
  const { width, height, frames } = JSON.parse(fs.readFileSync(index, 'utf8'));
  const read = (name) => ({ width, height, data: fs.readFileSync(path.join(folder, name)) });
  return {
    setting: read('setting.rgb'),
    frames: Array.from({ length: frames }, (_, i) => read(`frame-${String(i + 1).padStart(3, '0')}.rgb`)),
  };
}

// The desktop program's Setting picture after the steps (desktop_setting.py:
// FIELD=TEXT typed, or "outside"), made once per program and steps; the
// picture's size as the reference's.
export function desktopSetting(steps, { width, height }) {
  const program = process.env.ROLLWHEEL_DESKTOP
    ?? path.join(REPO, 'build', 'default', 'panel', 'rollwheel');
  const key = crypto.createHash('sha256').update(JSON.stringify(steps)).digest('hex').slice(0, 16);
  const folder = path.join(process.env.ROLLWHEEL_REFERENCE_DIR ?? path.join(REPO, 'build', 'browser-reference'),
    `${programKey(program)}-settings`);
  const file = path.join(folder, `${key}.rgb`);
  if (!fs.existsSync(file)) {
    fs.mkdirSync(folder, { recursive: true });
    const made = spawnSync('flock', [`${file}.lock`, 'sh', '-c',
      'out=$1 script=$2 program=$3; shift 3; [ -e "$out" ] || exec python3 "$script" "$program" "$out" "$@"',
      'sh', file, path.join(REPO, 'tests', 'browser', 'desktop_setting.py'), program, ...steps],
    { encoding: 'utf8', timeout: 600000 });
    if (made.status !== 0) throw new Error(`the desktop's Setting failed: ${made.stdout}${made.stderr}`);
  }
  return { width, height, data: fs.readFileSync(file) };
}

// The desktop program's projector view in full screen on a screen of that
// size (desktop_projector.py), made once per program file and size.
export function desktopProjectorView(width, height) {
  const program = process.env.ROLLWHEEL_DESKTOP
    ?? path.join(REPO, 'build', 'default', 'panel', 'rollwheel');
  if (!fs.existsSync(program)) throw new Error(`no desktop program at ${program} (ROLLWHEEL_DESKTOP)`);
  const folder = path.join(process.env.ROLLWHEEL_REFERENCE_DIR ?? path.join(REPO, 'build', 'browser-reference'),
    `${programKey(program)}-projector`);
  const file = path.join(folder, `projector-${width}x${height}.rgb`);
  if (!fs.existsSync(file)) {
    fs.mkdirSync(folder, { recursive: true });
    const made = spawnSync('flock', [`${file}.lock`, 'sh', '-c',
      '[ -e "$1" ] || python3 "$2" "$3" "$4" "$5" "$6"', 'sh', file,
      path.join(REPO, 'tests', 'browser', 'desktop_projector.py'), program, folder,
      String(width), String(height)], { encoding: 'utf8', timeout: 600000 });
    if (made.status !== 0) throw new Error(`the desktop's projector view failed: ${made.stdout}${made.stderr}`);
  }
  return { width, height, data: fs.readFileSync(file) };
}

// Where each of the wanted digests is found in seen, in order: the indexes,
// or the number of the first wanted one that is not found after the
// previous one.
export function findInOrder(wanted, seen, from = 0) {
  const at = [];
  let next = from;
  for (const [number, value] of wanted.entries()) {
    const i = seen.indexOf(value, next);
    if (i < 0) return { at, missing: number };
    at.push(i);
    next = i + 1;
  }
  return { at, missing: null };
}
