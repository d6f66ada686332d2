// A lesson as a link: the page's address with a fragment that sets the page
// up as a teacher left it,
//   #x1=-8&x2=8&y1=-8&R=5&r=2&side=out&speed=4&trace=on&point=1.5
// every part optional.  The fields' texts go into the fields as typed and
// the module reads them as it reads what the user types, so a text it
// cannot read shows the box that field would; then Setting is drawn.  The
// picture's menu copies the link of the page as it is now.
import { post } from "./event_queue.js";
import { controlText, setControlText, setTrackBarPosition } from "./panel.js";
import { text, value } from "./user_texts.js";

// The fragment's names of the panel's fields.
const FIELDS = { x1: "EditX1", x2: "EditX2", y1: "EditY1", R: "EditR0", r: "EditR" };
const WORLD_WINDOW = ["x1", "x2", "y1"];
const SIDES = ["in", "out"];
const SWITCHES = { on: true, off: false };

const box = document.getElementById("LessonLinkBox");
const boxText = document.getElementById("LessonLinkText");
const copied = document.getElementById("LessonLinkCopied");
const kCopiedShownMs = 4000;
let returnTo = null;  // where the focus goes back when the box closes
let copiedShown = null;

function insideNow() {
  return controlText("StaticText3") === text("panel.side.inside");
}

function speedGiven(given) {
  const position = Number(given);
  return /^\d+$/.test(given) && position >= value("speed.first") && position <= value("speed.last")
    ? position : null;
}

function pointGiven(given) {
  const distance = given.trim() === "" ? NaN : Number(given);
  return distance >= value("traced_point.min") && distance <= value("traced_point.max")
    ? distance : null;
}

// The lesson of the page's address, if it has one: the page's start-up
// state is the module's, with the trace off.
export function openLesson() {
  const given = new URLSearchParams(location.hash.slice(1));
  const known = [...Object.keys(FIELDS), "side", "speed", "trace", "point"];
  if (!known.some((name) => given.has(name)))
    return;
  for (const [name, id] of Object.entries(FIELDS))
    if (given.has(name))
      setControlText(id, given.get(name));
  const side = given.get("side");
  if (SIDES.includes(side) && (side === "in") !== insideNow())
    post("StaticText3Click");
  const speed = speedGiven(given.get("speed") ?? "");
  if (speed !== null)
    setTrackBarPosition(speed);
  if (SWITCHES[given.get("trace")])
    post("TraceItemClick");
  const point = pointGiven(given.get("point") ?? "");
  if (point !== null)
    post("TracedPointBoxOK", point);
  post("LessonOpened", WORLD_WINDOW.some((name) => given.has(name)) ? 1 : 0);
}

// The page's address with the lesson as the page has it now.
export function lessonLink(functions) {
  const lesson = new URLSearchParams();
  for (const [name, id] of Object.entries(FIELDS))
    lesson.set(name, controlText(id));
  lesson.set("side", insideNow() ? "in" : "out");
  lesson.set("speed", controlText("TrackBar1"));
  lesson.set("trace", functions.traceShown ? "on" : "off");
  lesson.set("point", String(functions.tracedPointDistance));
  return location.href.replace(/#.*$/, "") + "#" + lesson.toString();
}

function tellCopied() {
  copied.textContent = text("page.lesson_link.copied");
  clearTimeout(copiedShown);
  copiedShown = setTimeout(() => { copied.textContent = ""; }, kCopiedShownMs);
}

// Where the browser refuses the clipboard (a page in a frame without the
// permission, an older browser), the link in a box to copy from.
function showLinkBox(link, from) {
  boxText.value = link;
  returnTo = from;
  box.showModal();
  boxText.focus();
  boxText.select();
}

export function copyLessonLink(functions, from) {
  const link = lessonLink(functions);
  const write = navigator.clipboard?.writeText
    ? navigator.clipboard.writeText(link) : Promise.reject(new Error("no clipboard"));
  write.then(tellCopied, () => showLinkBox(link, from));
}

document.getElementById("LessonLinkClose").addEventListener("click", () => box.close());
box.addEventListener("close", () => {
  returnTo?.focus();
  returnTo = null;
});
