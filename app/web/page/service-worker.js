// Keeps the game playable offline after the first visit.
//
// The game's files are cached at install (on a first visit, from what the
// page has just fetched) and served network-first: a new build reaches
// players as soon as they are online, and the copy of the last good
// answer serves them offline (or when the network does not answer within
// a few seconds). Dictionaries (dictionaries/XX.zip?v=VERSION, the game
// asking for the version it ships with) are large and never change under
// one address, so they are served cache-first, each cached the first time
// the game fetches it while it streams to the game; a new version's copy
// replaces the older one's once it is kept, and offline the older one
// still serves. A request that neither the network nor the cache can answer gets
// a clear error response.
"use strict";

const gameCache = "septet-game";
const dictionaryCache = "septet-dictionaries";
const gameFiles = [
  "index.html",
  "page.js",
  "mirror.js",
  "tab-guard.js",
  "words.js",
  "septet.js",
  "septet.wasm",
  "septet.data",
  "manifest.webmanifest",
  "icon.png",
  "icon-192.png",
  "icon-512.png",
  "icon-maskable.png",
  "fonts/DejaVuSans.woff2",
  "fonts/DejaVuSans-Bold.woff2",
];
// How long a cached file waits for the network before the copy answers.
const networkWaitMs = 4000;

function inScope(path) {
  return new URL(path, self.registration.scope).href;
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(gameCache);
      // A first visit has just fetched these files: the copies come from
      // the browser's HTTP cache, not the network again. A new build's
      // worker asks the site for what it serves now (a 304 where a file
      // is unchanged).
      // The page came as the folder's address, index.html is kept for it.
      const mode = self.registration.active ? "no-cache" : "force-cache";
      await Promise.all(
        gameFiles.map(async (file) => {
          const address = file === "index.html" ? self.registration.scope : inScope(file);
          const answer = await fetch(new Request(address, { cache: mode }));
          if (!answer.ok) throw new Error(`${file}: HTTP ${answer.status}`);
          await cache.put(inScope(file), answer);
        }),
      );
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys())
        if (name !== gameCache && name !== dictionaryCache) await caches.delete(name);
      await self.clients.claim();
    })(),
  );
});

function failure(request, why) {
  const text = `Septet could not load ${new URL(request.url).pathname}: ${why}`;
  if (request.mode === "navigate") {
    return new Response(
      `<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">` +
        `<title>Septet</title><p style="font:18px sans-serif;padding:1em">${text}. Connect to the internet once ` +
        `to play offline afterwards.</p>`,
      { status: 503, statusText: "Offline", headers: { "content-type": "text/html; charset=utf-8" } },
    );
  }
  return new Response(text, { status: 503, statusText: "Offline", headers: { "content-type": "text/plain; charset=utf-8" } });
}

// Stores a copy of an answer (a clone the caller took before serving the
// answer); a full storage leaves the answer served but not kept.
async function keep(cacheName, request, copy) {
  try {
    const cache = await caches.open(cacheName);
    await cache.put(request, copy);
  } catch (error) {
    console.warn(`septet: cannot keep a copy of ${request.url}: ${error}`);
  }
}

// The cached copy of a game file; a visit to the folder is one of index.html.
async function cachedGameFile(request) {
  const cache = await caches.open(gameCache);
  const copy = await cache.match(request, { ignoreSearch: true });
  if (copy || request.mode !== "navigate") return copy;
  return cache.match(inScope("index.html"));
}

async function networkFirst(event) {
  const request = event.request;
  const network = fetch(request).then(async (answer) => {
    if (answer.status === 200 && answer.type === "basic") await keep(gameCache, request, answer.clone());
    return answer;
  });
  // The cache is written even when the copy answered first.
  event.waitUntil(network.catch(() => {}));
  let timer;
  const slow = new Promise((resolve) => {
    timer = setTimeout(resolve, networkWaitMs, "slow");
  });
  try {
    const first = await Promise.race([network, slow]);
    if (first !== "slow") {
      if (first.status < 500) return first;
      return (await cachedGameFile(request)) || first;
    }
    const copy = await cachedGameFile(request);
    return copy || (await network);
  } catch (error) {
    return (await cachedGameFile(request)) || failure(request, "the network is not reachable and there is no copy");
  } finally {
    clearTimeout(timer);
  }
}

// The answer goes to the page as it comes in, so that the page sees the
// download's progress; the copy is stored meanwhile.
async function cacheFirst(event) {
  const request = event.request;
  const cache = await caches.open(dictionaryCache);
  const copy = await cache.match(request);
  if (copy) return copy;
  try {
    const answer = await fetch(request);
    if (answer.status === 200) event.waitUntil(keepOnlyThis(request, answer.clone()));
    return answer;
  } catch (error) {
    const older = await cache.match(request, { ignoreSearch: true });
    return older || failure(request, "the dictionary was never downloaded and the network is not reachable");
  }
}

// Keeps a dictionary's copy, then drops the copies of its other versions.
async function keepOnlyThis(request, copy) {
  await keep(dictionaryCache, request, copy);
  try {
    const cache = await caches.open(dictionaryCache);
    // A full storage kept nothing: the older copy stays for offline play.
    if (!(await cache.match(request))) return;
    const path = new URL(request.url).pathname;
    for (const kept of await cache.keys())
      if (kept.url !== request.url && new URL(kept.url).pathname === path) await cache.delete(kept);
  } catch (error) {
    console.warn(`septet: cannot drop the older copies of ${request.url}: ${error}`);
  }
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (!url.href.startsWith(self.registration.scope)) return;
  const path = url.href.slice(self.registration.scope.length).split(/[?#]/)[0];
  if (/^dictionaries\/[^/]+\.zip$/.test(path)) event.respondWith(cacheFirst(event));
  else event.respondWith(networkFirst(event));
});
