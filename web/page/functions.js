// The drawing window's functions, as on the desktop's picture menu: the rim
// point's trace, the picture saved as PNG or SVG and copied to the clipboard where
// the browser lets a page do so, a roll recorded as an animated GIF, the
// larger view, full screen and the projector view, and for a lesson given
// from the picture alone Setting, Start, the roll until the curve closes, the
// roll's control, the explanations and the traced point; printing and the
// help.  Each has its key while the picture has the focus; the menu opens
// from its button, the Menu key or Shift+F10.
import { post } from "./event_queue.js";
import { copyLessonLink } from "./lesson.js";
import { shownPictureBlob } from "./explanations.js";
import { openLanguageMenu } from "./language_menu.js";
import { walkMenu } from "./menu_keys.js";
import * as picture from "./picture.js";
import { openHelpBox } from "./help_box.js";
import { openTracedPointBox } from "./traced_point_box.js";
import { keyChords, text } from "./user_texts.js";

const window2d = document.getElementById("Draw2D");
const canvas = document.getElementById("Image1");
const menuButton = document.getElementById("PictureMenuButton");
const menu = document.getElementById("PictureMenu");
const item = (id) => document.getElementById(id);

export function offerDownload(name, type, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

async function savePicture() {
  offerDownload(text("dialog.save.file"), "image/png", await shownPictureBlob());
}

function copyPossible() {
  return Boolean(window.isSecureContext && navigator.clipboard && navigator.clipboard.write
                 && window.ClipboardItem);
}

function copyPicture() {
  // The promise goes to the clipboard at once: Safari takes it only while
  // the click that asked is being handled.
  navigator.clipboard.write([new ClipboardItem({ "image/png": shownPictureBlob() })])
    .catch(() => {});
}

let functions = null;  // as the module last told them

export function functionState(state) {
  item("TraceItem").setAttribute("aria-checked", String(state.traceShown));
  item("RecordItem").setAttribute("aria-checked", String(state.recordingAsked));
  functions = state;
}

// The roll's control: the pause item says what it does, Pause or Resume.
export function rollControl(state) {
  item("PauseItemText").textContent = state.paused ? text("menu.resume") : text("menu.pause");
  window2d.dataset.roll = !state.rolling ? "none" : state.paused ? "paused" : "rolling";
}

// Explaining the motion: the angles and the curves in colours.
export function explainingState(state) {
  item("AnglesItem").setAttribute("aria-checked", String(state.anglesShown));
  item("CurvesItem").setAttribute("aria-checked", String(state.curvesColoured));
}

const actions = {
  TraceItem: () => post("TraceItemClick"),
  SavePngItem: savePicture,
  SaveSvgItem: () => post("SaveSvgItemClick"),
  CopyItem: copyPicture,
  RecordItem: () => post("RecordItemClick"),
  LargerItem: () => picture.stepViewScale(1),
  SmallerItem: () => picture.stepViewScale(-1),
  DesignedSizeItem: () => picture.setViewScale(1),
  FullScreenItem: () => picture.setFullScreen(!picture.isFullScreen()),
  ProjectorItem: () => {
    picture.setProjectorView(!picture.isProjectorView());
    item("ProjectorItem").setAttribute("aria-checked", String(picture.isProjectorView()));
    canvas.focus();
  },
  // As the panel's buttons.
  SettingItem: () => post("Button2Click"),
  StartItem: () => post("Start_ButtonClick"),
  ClosingRollItem: () => post("ClosingRollItemClick"),
  StopItem: () => post("StopItemClick"),
  PauseItem: () => post("PauseItemClick"),
  StepForwardItem: () => post("StepForwardItemClick"),
  StepBackItem: () => post("StepBackItemClick"),
  AnglesItem: () => post("AnglesItemClick"),
  CurvesItem: () => post("CurvesItemClick"),
  TracedPointItem: () => openTracedPointBox(functions.tracedPointDistance,
                                            functions.tracedPointDistanceMax, canvas),
  // The page's own: a link that opens the page set up as now.
  LessonLinkItem: () => copyLessonLink(functions, canvas),
  // The print style sheet prints the picture and its caption alone.
  PrintItem: () => window.print(),
  HelpItem: () => openHelpBox(canvas),
  LanguageItem: openLanguageMenu,
};

function run(id) {
  closeMenu(false);
  actions[id]();
}

// The items' keys, as on the desktop's menu.
const itemKeys = {
  TraceItem: keyChords("menu.trace.key"),
  SavePngItem: keyChords("menu.save.key"),
  SaveSvgItem: keyChords("page.menu.save_svg.key"),
  CopyItem: keyChords("menu.copy.key"),
  RecordItem: keyChords("menu.record.key"),
  LargerItem: keyChords("menu.larger.key"),
  SmallerItem: keyChords("menu.smaller.key"),
  DesignedSizeItem: keyChords("menu.designed_size.key"),
  FullScreenItem: keyChords("menu.full_screen.key"),
  ProjectorItem: keyChords("menu.projector.key"),
  SettingItem: keyChords("menu.setting.key"),
  StartItem: keyChords("menu.start.key"),
  ClosingRollItem: keyChords("menu.closing_roll.key"),
  PrintItem: keyChords("menu.print.key"),
  // (F1 opens the help anywhere in the page: help_box.js.)
  StopItem: keyChords("menu.stop.key"),
  PauseItem: keyChords("menu.pause.key"),
  StepForwardItem: keyChords("menu.step_forward.key"),
  StepBackItem: keyChords("menu.step_back.key"),
  AnglesItem: keyChords("menu.angles.key"),
  CurvesItem: keyChords("menu.curves.key"),
  LanguageItem: keyChords("menu.language.key"),
};
const allItemKeys = Object.values(itemKeys).flat();
const menuKeys = keyChords("menu.open.key");
const leaveFullScreenKeys = keyChords("menu.full_screen.leave_key");

// A chord without Shift takes a key pressed with Shift too, unless Shift
// makes another key of it: a letter typed alone (a capital), or a key bound
// with Shift as well (Space and Shift+Space).
function shiftMakesAnother(chord) {
  return (!chord.ctrl && chord.code !== null && chord.code.startsWith("Key"))
    || allItemKeys.some((other) => other.shift && other.key === chord.key && other.ctrl === chord.ctrl);
}

// The key as the table's chords name it, in lower case.
function pressedKey(event) {
  return (event.key || "").toLowerCase();
}

// Ctrl or, on a Mac, Cmd; never with Alt.
function pressed(event, chord) {
  return !event.altKey && (event.ctrlKey || event.metaKey) === chord.ctrl
    && pressedKey(event) === chord.key
    && (chord.shift ? event.shiftKey : !event.shiftKey || !shiftMakesAnother(chord));
}

// The item whose key the event presses; the copy's only where the browser
// lets the page copy.
function keyFor(event) {
  for (const [id, chords] of Object.entries(itemKeys))
    if (chords.some((chord) => pressed(event, chord)))
      return id === "CopyItem" && !copyPossible() ? null : id;
  return null;
}

// The menu's keys open it whatever other modifiers are held; Shift+F10
// needs its Shift.
function opensMenu(event) {
  return menuKeys.some((chord) => pressedKey(event) === chord.key && (!chord.shift || event.shiftKey));
}

function openMenu() {
  menu.hidden = false;
  menuButton.setAttribute("aria-expanded", "true");
  menu.querySelector("button:not([hidden])").focus();
}

function closeMenu(refocus) {
  if (menu.hidden)
    return;
  menu.hidden = true;
  menuButton.setAttribute("aria-expanded", "false");
  if (refocus)
    canvas.focus();
}

canvas.addEventListener("keydown", (event) => {
  if (opensMenu(event)) {
    event.preventDefault();
    openMenu();
    return;
  }
  // Where the browser leaves no key of its own to leave full screen.
  if (picture.isFullScreen() && leaveFullScreenKeys.some((chord) => pressed(event, chord))) {
    event.preventDefault();
    picture.setFullScreen(false);
    return;
  }
  const id = keyFor(event);
  if (id === "StartItem" && pressedKey(event) === " ") {
    // Space pauses a running roll; the module knows whether one runs.
    event.preventDefault();
    post("PictureSpaceKey");
    return;
  }
  if (id) {
    event.preventDefault();
    run(id);
  }
});
canvas.addEventListener("contextmenu", (event) => {
  event.preventDefault();
  openMenu();
});
menuButton.addEventListener("click", () => (menu.hidden ? openMenu() : closeMenu(true)));
menu.addEventListener("click", (event) => {
  const chosen = event.target.closest("button");
  if (chosen)
    run(chosen.id);
});
menu.addEventListener("keydown", (event) => walkMenu(event, menu, () => closeMenu(true)));
menu.addEventListener("focusout", (event) => {
  if (!menu.contains(event.relatedTarget) && event.relatedTarget !== menuButton)
    closeMenu(false);
});
// However full screen was entered or left (its item, its key, the
// browser), the picture keeps the keys: its item checked as it stands and the
// focus on the picture.
function fullScreenChanged() {
  item("FullScreenItem").setAttribute("aria-checked", String(picture.isFullScreen()));
  closeMenu(false);
  canvas.focus();
}
document.addEventListener("fullscreenchange", fullScreenChanged);
document.addEventListener("webkitfullscreenchange", fullScreenChanged);

item("CopyItem").hidden = !copyPossible();
item("FullScreenItem").hidden = !picture.fullScreenPossible();
window2d.dataset.functions = "ready";
