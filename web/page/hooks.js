// Events on the document that tell a test, or anyone listening, what the
// program did.  Dispatched synchronously: a listener of "rollwheel-frame"
// reads the canvas while that frame is on it.

export function tell(name, detail) {
  document.dispatchEvent(new CustomEvent(name, { detail }));
}
