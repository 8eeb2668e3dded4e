// Time to the game page's first frame in headless Chromium, against an
// empty canvas page served alongside it (the floor: a browser that opens a
// page and draws once), the two taken in turn within each case. Each
// sample opens a fresh browser context at a phone's size, loads the page
// there (cold cache), then loads it again in the same context (warm cache:
// the browser's caches and the service worker). The cases: loopback with
// the CPU as it is and slowed 4× (CDP's CPU throttling), and a phone's
// networks with the CPU slowed 4× (CDP's network emulation: 9 Mbit/s with
// 85 ms round trips, 1.6 Mbit/s with 150 ms). The site is served as a
// static host serves it (./web.sh does the same): the brotli copy beside
// a file, revalidated on each load.
// A page's first frame is window.septetFirstFrame: performance.now() when
// it drew its first frame, milliseconds after navigation; the bytes before
// it are those that came over the network (headers and compressed
// bodies) for the files that had come in by then. Prints medians and
// spreads; asserts nothing.
//
// Usage: node bench/web-first-frame.mjs [RUNS]   (default 5 per case)
//   SEPTET_SITE   the built site (default build/web/site: ./web.sh --build)
//   SEPTET_CHROMIUM  the browser (default /usr/bin/chromium)
// playwright-core comes from tests/web (tests/web/run.sh installs it).
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const require = createRequire(path.join(root, "tests/web/package.json"));
let chromium;
try {
  ({ chromium } = require("playwright-core"));
} catch {
  console.error("bench: playwright-core is missing: run `npm ci` in tests/web (or tests/web/run.sh) first");
  process.exit(2);
}

const site = path.resolve(process.env.SEPTET_SITE || path.join(root, "build/web/site"));
const chromiumPath = process.env.SEPTET_CHROMIUM || "/usr/bin/chromium";
const runs = Number(process.argv[2] || 5);
if (!Number.isInteger(runs) || runs < 1) {
  console.error("usage: node bench/web-first-frame.mjs [RUNS]");
  process.exit(2);
}
if (!fs.existsSync(path.join(site, "index.html"))) {
  console.error(`bench: no site at ${site}: build it with ./web.sh --build`);
  process.exit(2);
}
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const throttled = 4;
// Mbit/s and round trips as CDP takes them: bytes per second, milliseconds.
const network = (mbits, rtt) => ({ offline: false, latency: rtt, downloadThroughput: (mbits * 1e6) / 8,
                                   uploadThroughput: (mbits * 1e6) / 8 / 4 });
const cases = [
  { name: "loopback, CPU as it is", rate: 1 },
  { name: "loopback, CPU 4× slower", rate: throttled },
  { name: "9 Mbit/s, 85 ms round trips, CPU 4× slower", rate: throttled, network: network(9, 85) },
  { name: "1.6 Mbit/s, 150 ms round trips, CPU 4× slower", rate: throttled, network: network(1.6, 150) },
];

// The reference: a canvas filling the page like the game's, one frame
// drawn at the first animation frame.
const emptyPage = `<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>html,body{margin:0;height:100%;background:#121217}canvas{position:fixed;inset:0;width:100%;height:100%}</style>
</head><body><canvas id="canvas"></canvas><script>
requestAnimationFrame(function () {
  const canvas = document.getElementById("canvas");
  canvas.width = canvas.clientWidth * devicePixelRatio;
  canvas.height = canvas.clientHeight * devicePixelRatio;
  const c = canvas.getContext("2d");
  c.fillStyle = "#2a2a3a";
  c.fillRect(0, 0, canvas.width, canvas.height);
  window.septetFirstFrame = performance.now();
});
</script></body></html>`;

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".zip": "application/zip", ".ttf": "font/ttf", ".woff2": "font/woff2", ".opus": "audio/ogg", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".json": "application/json",
};

// As a static host answers: a validator with every file, revalidated on
// each load (304 when unchanged).
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    if (name === "/empty.html") {
      response.writeHead(200, { "Content-Type": types[".html"], "Cache-Control": "no-cache" }).end(emptyPage);
      return;
    }
    const file = path.join(site, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(site)) {
      response.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
        return;
      }
      const brotli = /\bbr\b/.test(request.headers["accept-encoding"] || "") && fs.existsSync(file + ".br");
      const served = brotli ? file + ".br" : file;
      const size = fs.statSync(served).size;
      const tag = `"${size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${brotli ? "-br" : ""}"`;
      const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                        "Cache-Control": "no-cache", ETag: tag, Vary: "Accept-Encoding" };
      if (brotli) headers["Content-Encoding"] = "br";
      if (request.headers["if-none-match"] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      response.writeHead(200, { ...headers, "Content-Length": size });
      if (request.method === "HEAD") response.end();
      else fs.createReadStream(served).pipe(response);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve({ url: `http://127.0.0.1:${server.address().port}/`, server }));
  });
}

// The page's first frame, the performance marks it made ("septet-") and
// when its files had come in, all in milliseconds after navigation.
async function load(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.septetFirstFrame !== undefined, null, { timeout: 30000 });
  return page.evaluate(() => {
    const marks = {};
    for (const mark of performance.getEntriesByType("mark"))
      if (mark.name.startsWith("septet-")) marks[mark.name.slice(7)] = mark.startTime;
    // When the page's files came in, and what came over the network
    // before the first frame.
    const first = window.septetFirstFrame;
    let bytes = performance.getEntriesByType("navigation")[0].transferSize;
    for (const file of performance.getEntriesByType("resource")) {
      const name = new URL(file.name).pathname.split("/").pop();
      if (/^septet\.|\.woff2$/.test(name)) marks[name] = file.responseEnd;
      if (file.responseEnd <= first) bytes += file.transferSize;
    }
    return { first, bytes, marks };
  });
}

async function sample(browser, url, { rate, network }) {
  const context = await browser.newContext(phone);
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    if (network) {
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions", network);
    }
    const cold = await load(page, url);
    // The service worker, where the page has one, takes the second load.
    await page.waitForTimeout(300);
    const warm = await load(page, url);
    return { cold, warm };
  } finally {
    await context.close();
  }
}

function quantile(sorted, q) {
  const at = (sorted.length - 1) * q;
  const low = Math.floor(at);
  return sorted[low] + (sorted[Math.ceil(at)] - sorted[low]) * (at - low);
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return { median: quantile(sorted, 0.5), low: sorted[0], high: sorted[sorted.length - 1],
           q1: quantile(sorted, 0.25), q3: quantile(sorted, 0.75) };
}

const ms = (value) => `${Math.round(value)}`.padStart(5);

// The files before the first frame, and the first board's dictionary
// (English, the default), as they are and as brotli serves them.
function sizes() {
  const lines = [];
  for (const name of ["septet.wasm", "septet.js", "septet.data", "page.js", "words.js", "tab-guard.js", "index.html",
                      "fonts/DejaVuSans.woff2", "fonts/DejaVuSans-Bold.woff2", "dictionaries/EN.zip"]) {
    const file = path.join(site, name);
    if (!fs.existsSync(file)) continue;
    const plain = fs.statSync(file).size;
    const brotli = fs.existsSync(file + ".br") ? fs.statSync(file + ".br").size : plain;
    lines.push(`  ${name.padEnd(28)} ${(plain / 1024).toFixed(0).padStart(6)} KB, served ${(brotli / 1024).toFixed(0).padStart(5)} KB`);
  }
  return lines.join("\n");
}

const { url, server } = await serve();
const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox"] });
const pages = [["empty page", url + "empty.html"], ["game", url]];
const results = {};
try {
  console.log(`web first frame: ${browser.version()}, ${runs} runs per case, site ${path.relative(process.cwd(), site) || "."}`);
  console.log(sizes());
  for (const c of cases) {
    const got = Object.fromEntries(pages.map(([name]) => [name, { cold: [], warm: [], bytes: [], marks: {} }]));
    // The two pages in turn, so that a busy moment of the machine falls
    // on both alike.
    for (let i = 0; i < runs; i++) {
      for (const [name, address] of pages) {
        const one = await sample(browser, address, c);
        got[name].cold.push(one.cold.first);
        got[name].warm.push(one.warm.first);
        got[name].bytes.push(one.cold.bytes);
        for (const [mark, at] of Object.entries(one.cold.marks)) (got[name].marks[mark] ||= []).push(at);
      }
    }
    results[c.name] = got;
  }
} finally {
  await browser.close();
  server.close();
}

console.log("\nfirst frame, ms after navigation: median [quartiles] (range); KB over the network before it, cold");
for (const c of cases) {
  console.log(c.name);
  const reference = results[c.name]["empty page"];
  for (const [name] of pages) {
    const got = results[c.name][name];
    for (const cache of ["cold", "warm"]) {
      const s = summary(got[cache]);
      const over = name === "game" ? `   +${ms(s.median - summary(reference[cache]).median).trim()} over the empty page` : "";
      const bytes = cache === "cold" ? `, ${(summary(got.bytes).median / 1024).toFixed(0)} KB` : "";
      console.log(`  ${name.padEnd(10)} ${cache}: ${ms(s.median)} [${ms(s.q1)}–${ms(s.q3)}] (${ms(s.low)}–${ms(s.high)})${bytes}${over}`);
    }
    const marks = Object.entries(got.marks);
    if (marks.length)
      console.log("    marks, cold, median: " +
                  marks.map(([mark, at]) => `${mark} ${Math.round(summary(at).median)}`).join(", "));
  }
}
