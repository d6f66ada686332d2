// The installed app: its service worker (web/app/sw.js) keeps it working
// offline and brings each new release.  The next start shows a new release
// at once; a page open when one arrives says so and reloads on one tap,
// never during a roll: a tap during one reloads when it has ended.  The
// single file carries no release and registers no worker.

const own = document.querySelector('meta[name="rollwheel-release"]')?.content;
const banner = document.getElementById("UpdateBanner");
const reloadButton = document.getElementById("UpdateReload");
// A tab left open looks for a release when it is shown again, and hourly.
const kLookEveryMs = 60 * 60 * 1000;

let rolling = false;
let reloadAfterRoll = false;

function reload() {
  location.reload();
}

function offerReload() {
  banner.hidden = false;
}

// The outermost roll has depth 1; the rolls nested in it end before it.
document.addEventListener("rollwheel-frame", () => { rolling = true; });
document.addEventListener("rollwheel-roll-ended", (event) => {
  if (event.detail.depth === 1) {
    rolling = false;
    if (reloadAfterRoll)
      reload();
  }
});

reloadButton.addEventListener("click", () => {
  if (rolling) {
    reloadAfterRoll = true;
    reloadButton.disabled = true;
  } else {
    reload();
  }
});

export function followReleases() {
  if (!own || !("serviceWorker" in navigator) || !location.protocol.startsWith("http"))
    return;
  navigator.serviceWorker.addEventListener("message", (event) => {
    if (event.data && typeof event.data.release === "string" && event.data.release !== own)
      offerReload();
  });
  navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).then((registration) => {
    const look = () => registration.update().catch(() => {});
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible")
        look();
    });
    setInterval(look, kLookEveryMs);
  }).catch(() => {});
}
