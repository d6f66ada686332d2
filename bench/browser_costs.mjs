// The page's costs in headless Chromium, beside the canvas peer
// (bench/canvas_peer.html) in the same browser, for bench/measure.py:
//   node bench/browser_costs.mjs SETTINGS_JSON   (prints the figures as JSON)
// SETTINGS_JSON: {page, peer, floor, blank, design, rolls, opens,
// throttling}.  Each figure is taken in a browser of its own (fresh
// profile): the opening times (`opens` fresh contexts, navigation start to
// the page's rollwheel-ready: its module runs and its picture is shown),
// then `rolls` rolls one after another of the page, of the peer and of the
// floor (bench/canvas_floor.html) at 20 ms per frame: the times of each
// roll's frames, the CPU of all the browser's processes and threads over it
// (/proc/PID/task/*/schedstat), the renderer's peak memory and the
// renderers' private memory (smaps_rollup), beside a blank page's
// (bench/blank.html).
// Then the page's rolls with the renderer's CPU slowed `throttling` times
// (a low-end device), and the page and the floor in headless Firefox, where
// it is installed.

import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const REPO = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
// The browser tests' driver, pinned by their lock file.
const puppeteer = createRequire(path.join(REPO, 'tests', 'browser', 'package.json'))('puppeteer-core');
const settings = JSON.parse(process.argv[2]);

const FIREFOX = '/usr/bin/firefox-esr';

function launch(engine = 'chromium') {
  const chromium = engine === 'chromium';
  return puppeteer.launch({
    browser: chromium ? 'chrome' : 'firefox',
    executablePath: chromium ? '/usr/bin/chromium' : FIREFOX,
    headless: true,
    args: chromium ? [...(process.getuid() === 0 ? ['--no-sandbox'] : []),
      '--force-device-scale-factor=1'] : [],
    defaultViewport: { width: 1024, height: 768, deviceScaleFactor: 1 },
  });
}

// The browser's process and its descendants.
function tree(root) {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* ended meanwhile */ }
  }
  const found = [root];
  for (let i = 0; i < found.length; i++) {
    for (const [pid, parent] of parents) if (parent === found[i]) found.push(pid);
  }
  return found;
}

// CPU seconds that the processes' threads have run (schedstat, ns).
function cpuSeconds(pids) {
  let ns = 0;
  for (const pid of pids) {
    try {
      for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
        ns += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
      }
    } catch { /* ended meanwhile */ }
  }
  return ns / 1e9;
}

function statusKib(pid, field) {
  const line = fs.readFileSync(`/proc/${pid}/status`, 'utf8').split('\n').find((l) => l.startsWith(field));
  return Number(line.split(/\s+/)[1]);
}

// The memory a process holds for itself alone (KiB): its private pages,
// resident or swapped, none shared with the browser's other processes.
function privateKib(pid) {
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const field = (name) => Number(rollup.match(new RegExp(`^${name}:\\s+(\\d+)`, 'm'))[1]);
  return field('Private_Clean') + field('Private_Dirty') + field('Swap');
}

function renderers(pids) {
  return pids.filter((pid) => {
    try {
      return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
    } catch {
      return false;
    }
  });
}

// The private memory of all the browser's renderers (KiB): a page's own
// lands in more than one of them.
function renderersPrivateKib(browser) {
  return renderers(tree(browser.process().pid)).reduce((sum, pid) => sum + privateKib(pid), 0);
}

function waitInPage(page, predicate, seconds) {
  return page.waitForFunction(predicate, { timeout: seconds * 1000, polling: 100 });
}

async function openingTimes(browser) {
  const times = [];
  for (let i = 0; i < settings.opens; i++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('rollwheel-ready', () => { window.firstPicture = performance.now(); });
    });
    await page.goto(pathToFileURL(settings.page).href);
    await waitInPage(page, () => window.firstPicture !== undefined, 60);
    times.push(await page.evaluate(() => window.firstPicture));
    await context.close();
  }
  return times;
}

// `rolls` rolls one after another in one page, start and done as the
// page's or the peer's: for each, its frames' times and the browser's CPU
// over it; in Chromium, the renderer's peak and private memory and the heap
// after the last.  `prepare` sets the page up before it opens.
async function rolls(browser, url, start, done, times, prepare = async () => {}) {
  const page = await browser.newPage();
  await prepare(page);
  await page.goto(url);
  await waitInPage(page, () => document.documentElement.dataset.rollwheel === 'ready', 60);
  const taken = [];
  for (let i = 0; i < settings.rolls; i++) {
    // The pacing timer's first interval is 1000 ms, then 20 ms.
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const pids = tree(browser.process().pid);
    const before = cpuSeconds(pids);
    await page.evaluate(start);
    await waitInPage(page, done, 120);
    const cpu = cpuSeconds(pids) - before;
    taken.push({ times_ms: await page.evaluate(times), cpu_s: cpu });
  }
  if (!renderers(tree(browser.process().pid)).length) return { rolls: taken };  // Firefox
  const heap = (await page.metrics()).JSHeapUsedSize;
  const memory = {
    renderer_vm_hwm_kib: Math.max(...renderers(tree(browser.process().pid)).map((pid) => statusKib(pid, 'VmHWM:'))),
    renderer_private_kib: renderersPrivateKib(browser), js_heap_bytes: heap };
  await page.close();
  return { rolls: taken, ...memory };
}

// What the renderer of a blank page holds, for the memory a page adds:
// taken as long after opening as a page's after its rolls, once the
// renderer has given back what its start took.
async function blankRenderer(browser) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(settings.blank).href);
  const rollSeconds = 1.5 + settings.design.frames * settings.design.interval_ms / 1000;
  await new Promise((resolve) => setTimeout(resolve, settings.rolls * rollSeconds * 1000));
  return { renderer_private_kib: renderersPrivateKib(browser) };
}

// The page's renderer slowed down: its main thread runs `throttling` times
// slower, as on a low-end device (the DevTools protocol's emulation).
async function throttle(page) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: settings.throttling });
}

function startPage() {
  if (!window.frameTimes) {
    document.addEventListener('rollwheel-frame', (event) => {
      if (event.detail.depth === 1) window.frameTimes.push(performance.now());
    });
    document.addEventListener('rollwheel-roll-ended', () => { window.rollEnded = true; });
  }
  window.frameTimes = [];
  window.rollEnded = false;
  document.getElementById('Button2').click();
  document.getElementById('Start_Button').click();
}

async function inBrowser(body, engine = 'chromium') {
  const browser = await launch(engine);
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

const pageRolls = (prepare) => (browser) => rolls(browser, pathToFileURL(settings.page).href,
  startPage, () => window.rollEnded, () => window.frameTimes, prepare);
const fragment = `#${encodeURIComponent(JSON.stringify(settings.design))}`;
const peerRolls = (who) => (browser) => rolls(browser, pathToFileURL(settings[who]).href + fragment,
  () => window.peerStart(), () => window.peer.done, () => window.peer.times);

const figures = {};
figures.open_ms = await inBrowser(openingTimes);
figures.page = await inBrowser(pageRolls());
for (const who of ['peer', 'floor']) figures[who] = await inBrowser(peerRolls(who));
figures.blank = await inBrowser(blankRenderer);
figures.throttled = await inBrowser(pageRolls(throttle));
figures.version = await inBrowser((browser) => browser.version());
if (fs.existsSync(FIREFOX)) {
  figures.firefox = {
    page: await inBrowser(pageRolls(), 'firefox'),
    floor: await inBrowser(peerRolls('floor'), 'firefox'),
    version: await inBrowser((browser) => browser.version(), 'firefox'),
  };
}
process.stdout.write(JSON.stringify(figures));
