// Lighthouse (mobile, its default) on the installable app, served from the
// loopback interface as a school's server would serve it: every file
// compressed (gzip) where that makes it smaller, the files named by their
// content kept for a year, the page and the worker revalidated.  Prints, as
// JSON, the four categories' scores, the paint and blocking figures, and
// the bytes sent (compressed) and their size unpacked.
//   node bench/app_lighthouse.mjs APP_FOLDER   (needs bench/lighthouse: npm ci)

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

const require = createRequire(new URL('./lighthouse/package.json', import.meta.url));
const { default: lighthouse } = await import(require.resolve('lighthouse'));
const chromeLauncher = await import(require.resolve('chrome-launcher'));

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};
const CONTENT_NAMED = /\.[0-9a-f]{16}\.[a-z]+$/;

function serve(folder) {
  const sent = { compressed: 0, unpacked: 0 };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).replace(/^\/+/, '')
      || 'index.html';
    const file = path.join(folder, name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    const packed = zlib.gzipSync(body, { level: 9 });
    const compress = /gzip/.test(request.headers['accept-encoding'] ?? '') && packed.length < body.length;
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
      'Cache-Control': CONTENT_NAMED.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache',
      ...(compress ? { 'Content-Encoding': 'gzip' } : {}),
    });
    sent.compressed += compress ? packed.length : body.length;
    sent.unpacked += body.length;
    response.end(compress ? packed : body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, sent })));
}

const folder = path.resolve(process.argv[2]);
const { server, sent } = await serve(folder);
const url = `http://127.0.0.1:${server.address().port}/`;
const chrome = await chromeLauncher.launch({
  chromePath: process.env.CHROME_PATH ?? '/usr/bin/chromium',
  chromeFlags: ['--headless=new', '--no-sandbox'],
});
try {
  const { lhr } = await lighthouse(url, {
    port: chrome.port, output: 'json', logLevel: 'error',
    onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'],
  });
  const audit = (id) => lhr.audits[id];
  const failed = Object.values(lhr.audits)
    .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === 'binary').map((a) => a.id);
  console.log(JSON.stringify({
    version: lhr.lighthouseVersion,
    chromium: lhr.environment.hostUserAgent,
    scores: Object.fromEntries(Object.entries(lhr.categories).map(([id, c]) => [id, c.score])),
    first_contentful_paint_ms: audit('first-contentful-paint').numericValue,
    largest_contentful_paint_ms: audit('largest-contentful-paint').numericValue,
    total_blocking_time_ms: audit('total-blocking-time').numericValue,
    speed_index_ms: audit('speed-index').numericValue,
    cumulative_layout_shift: audit('cumulative-layout-shift').numericValue,
    transfer_bytes: audit('total-byte-weight').numericValue,
    served_bytes: sent,
    failed_audits: failed,
    errors: Object.values(lhr.audits).filter((a) => a.errorMessage).map((a) => `${a.id}: ${a.errorMessage}`),
  }, null, 1));
} finally {
  await chrome.kill();
  server.close();
}
