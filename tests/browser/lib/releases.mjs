// Releases of the installable app (app/ beside the single file) as a web
// server hands them out: a loopback server of the folder it is given, every
// answer marked fresh for a year, as a school's server may have it; and new
// releases made from a copy, with its files changed, named again by the
// build's own step (web/app_release.py).

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { PAGE } from './panel.mjs';

const HERE = path.dirname(new URL(import.meta.url).pathname);
const REPO = path.resolve(HERE, '..', '..', '..');
export const APP = path.join(path.dirname(PAGE), 'app');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};

export class ReleaseServer {
  constructor(folder) {
    this.folder = folder;
    this.requests = [];
    this.server = null;
    this.port = null;
  }

  serve(folder) {
    this.folder = folder;
  }

  get listening() {
    return Boolean(this.server?.listening);
  }

  get url() {
    return `http://127.0.0.1:${this.port}/`;
  }

  // Listens, on the port it had before when it is started again.
  async start() {
    this.server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).replace(/^\/+/, '')
        || 'index.html';
      this.requests.push(name);
      const file = path.join(this.folder, name);
      if (!file.startsWith(this.folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'public, max-age=31536000',
      });
      response.end(fs.readFileSync(file));
    });
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port ?? 0, '127.0.0.1', resolve);
    });
    this.port = this.server.address().port;
  }

  // Stopped: every request is refused, as with the network off.
  async stop() {
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
  }
}

export function releaseOf(folder) {
  const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  return page.match(/<meta name="rollwheel-release" content="([0-9a-f]+)">/)[1];
}

const made = [];

// A new release: a copy of the folder with change(folder) applied, named
// again as the build names a release; returns its folder.
export function newRelease(from, change) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rollwheel-release-'));
  made.push(folder);
  fs.cpSync(from, folder, { recursive: true });
  change(folder);
  execFileSync('python3', [path.join(REPO, 'web', 'app_release.py'), folder,
    path.join(REPO, 'web', 'app', 'sw.js')], { encoding: 'utf8' });
  return folder;
}

export function removeReleases() {
  for (const folder of made.splice(0)) fs.rmSync(folder, { recursive: true, force: true });
}

export function editFile(folder, name, edit) {
  const file = path.join(folder, name);
  fs.writeFileSync(file, edit(fs.readFileSync(file)));
}

// The files of a release whose names end so.
export function filesOf(folder, ending) {
  return fs.readdirSync(folder, { recursive: true }).filter((name) => name.endsWith(ending));
}

// A wasm module with a custom section more: the same code, other bytes.
export function withCustomSection(wasm, text) {
  const name = Buffer.from('rollwheel.release');
  const payload = Buffer.from(text);
  const body = Buffer.concat([Buffer.from([name.length]), name, payload]);
  if (body.length > 127) throw new Error('a section this small only');
  return Buffer.concat([wasm, Buffer.from([0, body.length]), body]);
}
