// The control panel's controls: what they do is queued for the module; the
// module reads and writes their texts.  Keys as on the desktop: Tab through
// the controls, Return, Enter or Space on a button, Alt+C on the direction
// label, the trackbar's arrow, page, Home and End keys.
import { post } from "./event_queue.js";
import { refitPanel } from "./panel_fit.js";
import { keyChords, value } from "./user_texts.js";

const panel = document.getElementById("Panel_Client");
const viewportFields = ["EditX1", "EditX2", "EditY1"];
const trackBar = document.getElementById("TrackBar1");
const sideLabel = document.getElementById("StaticText3");

// The trackbar's positions run from the first ("max", at the top) to the
// last ("min").
const kFirst = value("speed.first"), kLast = value("speed.last");
const kPageStep = value("speed.page_step");
// The key that switches the side, by the key's place (Alt changes the
// character it types on a Mac).
const [sideSwitch] = keyChords("panel.side.key");

export function controlText(id) {
  const control = document.getElementById(id);
  return control instanceof HTMLInputElement ? control.value : control.textContent;
}

export function setControlText(id, text) {
  const control = document.getElementById(id);
  if (control instanceof HTMLInputElement) {
    control.value = text;
  } else if (control.textContent !== text) {
    // Only a changed text is written and fitted again: the print caption is
    // set anew whenever the picture's description is, mostly the same.
    control.textContent = text;
    refitPanel();
  }
}

function takesFocus(element) {
  return element instanceof HTMLElement && panel.contains(element)
    && (element.matches("button, input") && !element.disabled);
}

for (const id of ["Button2", "Start_Button", "Button1"])
  document.getElementById(id).addEventListener("click", () => post(id + "Click"));

// A press on a control of the panel gives it the focus first, as on the
// desktop (some browsers leave a clicked button unfocused), so that leaving
// a field is seen before the click.
panel.addEventListener("pointerdown", (event) => {
  const control = event.target.closest("button, input");
  if (takesFocus(control) && document.activeElement !== control)
    control.focus();
});

// Leaving x1, x2 or y1 for another control of the panel writes y2; leaving
// for the other window, or the page, does not.
for (const id of viewportFields)
  document.getElementById(id).addEventListener("focusout", (event) => {
    if (takesFocus(event.relatedTarget))
      post("ViewportFieldExit");
  });

// The direction label is clicked, never focused.
sideLabel.addEventListener("mousedown", (event) => event.preventDefault());
sideLabel.addEventListener("click", () => post("StaticText3Click"));
document.addEventListener("keydown", (event) => {
  if (event.altKey === sideSwitch.alt && (event.ctrlKey || event.metaKey) === sideSwitch.ctrl
      && event.code === sideSwitch.code
      && !document.getElementById("Draw2D").contains(document.activeElement)) {
    event.preventDefault();
    post("StaticText3Click");
  }
});

// The position the module was last told of.
let told = Number(trackBar.value);

function moveTrackBar(position) {
  const clamped = Math.min(kLast, Math.max(kFirst, position));
  trackBar.value = String(clamped);
  if (clamped !== told) {
    told = clamped;
    post("TrackBar1Change", clamped);
  }
}

// The trackbar moved as a lesson gives it.
export function setTrackBarPosition(position) {
  moveTrackBar(position);
}

// The desktop trackbar's keys (its controls inverted, so that Up and
// PageUp move toward "max" at the top).
const trackBarKeys = {
  ArrowUp: -1, ArrowRight: -1, ArrowDown: 1, ArrowLeft: 1,
  PageUp: -kPageStep, PageDown: kPageStep,
};
trackBar.addEventListener("keydown", (event) => {
  let position = null;
  if (event.key in trackBarKeys)
    position = Number(trackBar.value) + trackBarKeys[event.key];
  else if (event.key === "Home")
    position = kFirst;
  else if (event.key === "End")
    position = kLast;
  if (position === null || event.altKey || event.ctrlKey || event.metaKey)
    return;
  event.preventDefault();
  moveTrackBar(position);
});
// Dragged or set by a screen reader: the position follows every change.
trackBar.addEventListener("input", () => moveTrackBar(Number(trackBar.value)));
