// What the user does, queued for the module: each event is the name of the
// module's function for it (web/web_program.cpp) and its arguments, numbers
// ("TrackBar1Change", 7).  The module takes them one at a time and waits for
// the next only when none is left, so handlers nest inside a running roll's
// wait as on the desktop.

const queued = [];
let wake = null;

export function post(name, ...args) {
  queued.push({ name, args });
  if (wake) {
    const w = wake;
    wake = null;
    w();
  }
}

export function takeEvent() {
  return queued.length ? queued.shift() : null;
}

export function awaitEvent() {
  if (queued.length)
    return Promise.resolve();
  return new Promise((resolve) => { wake = resolve; });
}
