// What the user does, queued for the module: each event is the id of the
// control it came from ("TrackBar1 7" with the trackbar's position).  The
// module takes them one at a time and waits for the next only when none is
// left, so handlers nest inside a running roll's wait as on the desktop.

const queued = [];
let wake = null;

export function post(event) {
  queued.push(event);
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
