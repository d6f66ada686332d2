// The page's start: the module is created with the page's side of the
// bridge (web/page_bridge.cpp) and runs the program, set up as the
// address's lesson gives it, until Exit; then the page says that the
// program has ended and offers to start it again.
import { followReleases } from "./app_updates.js";
import { awaitEvent, post, takeEvent } from "./event_queue.js";
import { openErrorBox } from "./error_box.js";
import { paintExplanationsOver, showExplanations } from "./explanations.js";
import { explainingState, functionState, offerDownload, rollControl } from "./functions.js";
import { tell } from "./hooks.js";
import { chosenCatalogue, languageShown } from "./language.js";
import { openLesson } from "./lesson.js";
import { controlText, setControlText } from "./panel.js";
import { showPixels } from "./picture.js";
import { showFigures } from "./smooth_view.js";
import { text } from "./user_texts.js";

const description = document.getElementById("PictureDescription");
let alarm = null;

const page = {
  takeEvent,
  awaitEvent,
  controlText,
  setControlText,
  showPixels,
  showFigures,
  openErrorBox,
  functionState,
  explainingState,
  showExplanations,
  paintExplanationsOver,
  offerDownload,
  rollControl,
  tell,
  chosenCatalogue,
  languageShown,
  describe(text) {
    description.textContent = text;
  },
  armAlarm(delayMs) {
    clearTimeout(alarm);
    alarm = setTimeout(() => post("Timer1Timer"), delayMs);
    return true;
  },
  hideDrawingWindow() {
    document.getElementById("Draw2D").hidden = true;
  },
};

// Start again: the page opened anew, a lesson's address with its lesson.
document.getElementById("StartAgain").addEventListener("click", () => location.reload());

function ended() {
  clearTimeout(alarm);
  document.getElementById("Program").hidden = true;
  const notice = document.getElementById("Ended");
  notice.hidden = false;
  notice.tabIndex = -1;
  notice.focus();
  document.documentElement.dataset.rollwheel = "ended";
  tell("rollwheel-ended", {});
}

async function start() {
  const module = await createRollwheel({ page });
  document.documentElement.dataset.rollwheel = "ready";
  document.getElementById("Start_Button").focus();
  const running = module.ccall("RunProgram", null, [], [], { async: true });
  openLesson();
  tell("rollwheel-ready", {});
  try {
    await running;
  } catch (error) {
    // Not reached while the nesting bound holds (web/nesting_bound.h); the
    // module cannot go on after the engine threw past it.
    openErrorBox(text("program.name"), String(error && error.message || error));
  }
  ended();
}

followReleases();
start();
