// Keeps the installed app working offline and brings it each new release.
// A release is this worker with its name and its files (app_release.py), so
// any change makes a new worker, which the browser installs beside the old
// one: it fetches the release past the HTTP cache, takes over at once and
// deletes the old release's cache.  The page is asked of the network first,
// so that the next start shows a new release even before its worker is in;
// the page's other files are named by their content and come from the cache.
// A tab that is open is told the release's name and offers to reload.
const release = /*@release@*/;
const files = /*@files@*/;
// Named by the app's folder too: another copy of the app on the same
// server keeps its own releases.
const cachePrefix = "rollwheel " + self.registration.scope + " ";
const cacheName = cachePrefix + release;
const page = "./";

// The release's page, checked to be this release's: one uploaded during
// the install would leave the cache with another's page.
async function fetchPage() {
  const response = await fetch(new Request(page, { cache: "reload" }));
  if (!response.ok || !(await response.clone().text()).includes(release))
    throw new Error("the page is not release " + release);
  return response;
}

async function fetchFile(name) {
  const response = await fetch(new Request(name, { cache: "reload" }));
  if (!response.ok)
    throw new Error(name + ": " + response.status);
  return response;
}

async function keepRelease() {
  const responses = await Promise.all([fetchPage(), ...files.map(fetchFile)]);
  const cache = await caches.open(cacheName);
  await Promise.all([page, ...files].map((name, i) => cache.put(name, responses[i])));
}

self.addEventListener("install", (event) => {
  event.waitUntil(keepRelease().then(() => self.skipWaiting()));
});

async function dropOtherReleases() {
  // "rollwheel-RELEASE": the earlier releases' name, without the folder.
  const other = (name) => (name.startsWith(cachePrefix) && name !== cacheName) || name.startsWith("rollwheel-");
  const names = await caches.keys();
  await Promise.all(names.filter(other).map((name) => caches.delete(name)));
}

async function tellPages() {
  for (const client of await self.clients.matchAll({ type: "window" }))
    client.postMessage({ release });
}

// Nothing is part of the activation itself, which holds every fetch back
// until it ends: the open pages are claimed and told, and the older
// releases dropped, beside it (WebKit here now and then took a minute over
// a claim or a message within it); the drop again at the worker's first
// fetch, should it have been stopped before they were gone.
let otherReleasesDropped = null;

function dropOtherReleasesOnce() {
  otherReleasesDropped ??= dropOtherReleases().catch(() => {
    otherReleasesDropped = null;  // tried again at the next fetch
  });
  return otherReleasesDropped;
}

self.addEventListener("activate", () => {
  dropOtherReleasesOnce();
  self.clients.claim().then(tellPages);
});

// The page revalidated with the server, the cached one when it cannot be.
async function pageFirstFromNetwork(request) {
  try {
    const response = await fetch(new Request(request.url, { cache: "no-cache" }));
    if (response.ok)
      return response;
  } catch (error) {
    // offline: the cached page
  }
  const cached = await caches.match(page, { cacheName });
  return cached || Response.error();
}

async function fromCache(request) {
  const cached = await caches.match(request, { cacheName, ignoreSearch: true });
  return cached || fetch(request);
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.waitUntil(dropOtherReleasesOnce());
  event.respondWith(event.request.mode === "navigate"
    ? pageFirstFromNetwork(event.request) : fromCache(event.request));
});
