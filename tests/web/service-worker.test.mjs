// The service worker in headless Chromium over a small site of stand-in
// game files: the first visit caches the game, the network answers first
// while it is there, dictionaries are cached as fetched, and with the
// server gone the page still opens from the cache. Run:
//   node tests/web/service-worker.test.mjs
import assert from "node:assert/strict";
import fs from "node:fs";
import { fileURLToPath } from "node:url";
import { makeSite, writeFile, serve, launchBrowser, runChecks } from "./static-site.mjs";

const worker = fs.readFileSync(fileURLToPath(new URL("../../app/web/page/service-worker.js", import.meta.url)));
const gameFiles = [
  "page.js", "mirror.js", "tab-guard.js", "words.js", "septet.js", "septet.wasm", "septet.data", "manifest.webmanifest",
  "icon.png", "icon-192.png", "icon-512.png", "icon-maskable.png", "fonts/DejaVuSans.woff2", "fonts/DejaVuSans-Bold.woff2",
];
// The page fetches the game's files, as the game's page does, before it
// registers the worker.
const index = `<!doctype html><html><body><p id="page">the game's page</p><script>
window.workerReady = (async () => {
  await Promise.all(${JSON.stringify(gameFiles)}.map((file) => fetch(file).then((answer) => answer.arrayBuffer())));
  await navigator.serviceWorker.register("service-worker.js");
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller)
    await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
  return true;
})();
// The first chunk of a download, as soon as it comes in.
window.firstChunk = async (path) => {
  const late = new Promise((resolve, reject) => setTimeout(reject, 5000, new Error("no answer before the whole download")));
  window.reading = (await Promise.race([fetch(path), late])).body.getReader();
  return (await window.reading.read()).value.length;
};
window.rest = async () => {
  let bytes = 0;
  for (let part = await window.reading.read(); !part.done; part = await window.reading.read()) bytes += part.value.length;
  return bytes;
};
window.get = async (path) => {
  const answer = await fetch(path);
  return { status: answer.status, text: await answer.text() };
};
</script></body></html>`;

const spanish = "ES words ".repeat(40000);
const files = {
  "index.html": index, "service-worker.js": worker, "dictionaries/EN.zip": "EN words v1", "dictionaries/ES.zip": spanish,
};
for (const file of gameFiles) files[file] = `${file} v1`;
const site = makeSite(files);
let server = await serve(site);
const browser = await launchBrowser();
const context = await browser.newContext();
const page = await context.newPage();
const served = (name) => server.requests.filter((r) => r === name).length;

try {
  await runChecks("service worker", [
    [
      "the first visit caches every game file",
      async () => {
        await page.goto(server.url);
        assert.equal(await page.evaluate(() => window.workerReady), true);
        const cached = await page.evaluate(async () => {
          const cache = await caches.open("septet-game");
          return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
        });
        assert.deepEqual(cached, ["index.html", ...gameFiles].sort());
      },
    ],
    [
      "the first visit fetches each file once: the worker keeps what the page fetched",
      async () => {
        for (const file of ["index.html", ...gameFiles]) assert.equal(served(file), 1, file);
      },
    ],
    [
      "a new build reaches the page while the network is there",
      async () => {
        writeFile(site, "septet.js", "septet.js v2");
        assert.deepEqual(await page.evaluate(() => window.get("septet.js")), { status: 200, text: "septet.js v2" });
      },
    ],
    [
      "a dictionary is fetched once, then served from the cache",
      async () => {
        assert.equal(served("dictionaries/EN.zip"), 0);
        assert.deepEqual(await page.evaluate(() => window.get("dictionaries/EN.zip")), { status: 200, text: "EN words v1" });
        assert.deepEqual(await page.evaluate(() => window.get("dictionaries/EN.zip")), { status: 200, text: "EN words v1" });
        assert.equal(served("dictionaries/EN.zip"), 1);
      },
    ],
    [
      "a new version of a dictionary is fetched once and its copy replaces the older one's",
      async () => {
        writeFile(site, "dictionaries/EN.zip", "EN words v2");
        assert.deepEqual(await page.evaluate(() => window.get("dictionaries/EN.zip?v=2")), { status: 200, text: "EN words v2" });
        assert.deepEqual(await page.evaluate(() => window.get("dictionaries/EN.zip?v=2")), { status: 200, text: "EN words v2" });
        assert.equal(served("dictionaries/EN.zip"), 2);
        await page.waitForFunction(async () => {
          const kept = await (await caches.open("septet-dictionaries")).keys();
          const english = kept.map((request) => new URL(request.url)).filter((url) => url.pathname.endsWith("/EN.zip"));
          return english.length === 1 && english[0].search === "?v=2";
        });
      },
    ],
    [
      "a dictionary streams to the page as it downloads, and is kept once whole",
      async () => {
        server.halve.add("dictionaries/ES.zip");
        const first = await page.evaluate(() => window.firstChunk("dictionaries/ES.zip"));
        assert.ok(first > 0 && first <= spanish.length / 2, `${first} bytes before the rest was sent`);
        assert.equal(server.finish("dictionaries/ES.zip"), true);
        assert.equal(first + (await page.evaluate(() => window.rest())), spanish.length);
        server.halve.delete("dictionaries/ES.zip");
        await page.waitForFunction(async () => Boolean(await (await caches.open("septet-dictionaries")).match("dictionaries/ES.zip")));
        assert.equal((await page.evaluate(() => window.get("dictionaries/ES.zip"))).text, spanish);
        assert.equal(served("dictionaries/ES.zip"), 1);
      },
    ],
    [
      "a network that does not answer gives way to the cached copy",
      async () => {
        server.hang.add("page.js");
        const started = Date.now();
        assert.deepEqual(await page.evaluate(() => window.get("page.js")), { status: 200, text: "page.js v1" });
        assert.ok(Date.now() - started < 8000, `took ${Date.now() - started} ms`);
        server.hang.delete("page.js");
      },
    ],
    [
      "with the server gone the page opens and plays from the cache",
      async () => {
        const port = server.port;
        await server.stop();
        await page.reload();
        assert.equal(await page.locator("#page").innerText(), "the game's page");
        assert.deepEqual(await page.evaluate(() => window.get("septet.wasm")), { status: 200, text: "septet.wasm v1" });
        assert.deepEqual(await page.evaluate(() => window.get("septet.js")), { status: 200, text: "septet.js v2" });
        assert.deepEqual(await page.evaluate(() => window.get("dictionaries/EN.zip?v=2")), { status: 200, text: "EN words v2" });
        // A version never downloaded: the older copy plays offline.
        assert.deepEqual(await page.evaluate(() => window.get("dictionaries/EN.zip?v=3")), { status: 200, text: "EN words v2" });
        // Revisiting the folder itself finds the cached index.html.
        await page.goto(server.url + "?from=home-screen");
        assert.equal(await page.locator("#page").innerText(), "the game's page");
        server = await serve(site, { port });
      },
    ],
    [
      "what is neither reachable nor cached answers a clear error",
      async () => {
        const port = server.port;
        await server.stop();
        const dictionary = await page.evaluate(() => window.get("dictionaries/DE.zip"));
        assert.equal(dictionary.status, 503);
        assert.match(dictionary.text, /could not load \/dictionaries\/DE\.zip: the dictionary was never downloaded/);
        const other = await page.evaluate(() => window.get("levels/unknown.txt"));
        assert.equal(other.status, 503);
        assert.match(other.text, /could not load \/levels\/unknown\.txt: the network is not reachable/);
        server = await serve(site, { port });
      },
    ],
  ]);
} finally {
  await browser.close();
  await server.stop();
  fs.rmSync(site, { recursive: true, force: true });
}
