// The desktop tests' tables (desktop_tables.py), read once.
import { execFileSync } from 'node:child_process';

export const tables = JSON.parse(execFileSync('python3',
  [new URL('../desktop_tables.py', import.meta.url).pathname], { encoding: 'utf8' }));
