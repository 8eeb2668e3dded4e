// What the page's screen-reader mirror costs while a player plays through
// it: in headless Chromium at a phone's size, opens English level 1 and
// answers its words with the mirror's letter buttons (as tests/web/
// reader-test.js does), counting the frames the game ran, the trees and
// announcements it handed the page, their sizes, and the time the page
// spent bringing its copy up to date. Then a still board for 3 s. Prints
// the figures; asserts nothing.
//
// Usage: node bench/web-reader-mirror.mjs [WORDS]   (default 10)
//   SEPTET_SITE      the built site (default build/web/site: ./web.sh --build)
//   SEPTET_NATIVE    the native game that prints the level's words
//                    (default build/release, else build/ci)
//   SEPTET_CHROMIUM  the browser (default /usr/bin/chromium)
// playwright-core comes from tests/web (tests/web/run.sh installs it).
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const require = createRequire(path.join(root, "tests/web/package.json"));
const { chromium } = require("playwright-core");
const { serve } = require(path.join(root, "tests/web/static-server.js"));

const site = path.resolve(process.env.SEPTET_SITE || path.join(root, "build/web/site"));
const chromiumPath = process.env.SEPTET_CHROMIUM || "/usr/bin/chromium";
const count = Number(process.argv[2] || 10);
const native = [process.env.SEPTET_NATIVE, "build/release/app/septet", "build/ci/app/septet"].filter(Boolean)
  .map((p) => path.resolve(root, p)).find((p) => fs.existsSync(p));
if (!native) {
  console.error("bench: no native game to read level 1's words from (SEPTET_NATIVE)");
  process.exit(2);
}
const data = fs.mkdtempSync(path.join(os.tmpdir(), "septet-bench-"));
const [letters, ...words] = execFileSync(native, ["--data-dir", data, "levels", "show", "--lang", "en", "1"],
                                         { encoding: "utf8", env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" } })
  .split("\n").filter(Boolean);
fs.rmSync(data, { recursive: true, force: true });
const required = letters.split(",")[0];

const server = await serve(site);
const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox"] });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
                                           isMobile: true, locale: "en-GB" });
const page = await context.newPage();
// Counts and times each update the game hands the page.
await page.addInitScript(() => {
  const taken = (window.mirrorBench = { trees: 0, said: 0, bytes: [], ms: [] });
  let mirror;
  Object.defineProperty(window, "septetMirror", {
    get: () => mirror,
    set: (value) => {
      const update = value.update;
      value.update = (json) => {
        const start = performance.now();
        update(json);
        taken.ms.push(performance.now() - start);
        taken.bytes.push(json.length);
        const change = JSON.parse(json);
        if (change.tree) taken.trees++;
        taken.said += (change.said || []).length;
      };
      mirror = value;
    },
  });
});
await page.goto(server.url);
await page.waitForFunction(() => window.septetFirstFrame !== undefined, null, { timeout: 20000 });
const button = (name, within = page) => within.getByRole("button", { name, exact: true });
await button("Play").press("Enter");
await page.getByRole("button", { name: /^Level, 1, / }).press("Enter");
const howTo = page.getByRole("dialog", { name: "How to play" });
await howTo.waitFor();
await button("OK", howTo).press("Enter");
const group = page.getByRole("group", { name: "letters", exact: true });
const field = page.getByRole("status", { name: "Word", exact: true });
const until = async (ask) => { while (!(await ask())) await new Promise((r) => setTimeout(r, 20)); };
await group.waitFor();

const snapshot = () => page.evaluate(() => ({ frames: window.septetDebug.framesRun(), ...window.mirrorBench,
                                              bytes: [...window.mirrorBench.bytes], ms: [...window.mirrorBench.ms] }));
const before = await snapshot();
let letterPresses = 0;
for (const word of words.slice(0, count)) {
  await until(async () => (await field.textContent()) === "");
  for (const letter of word) {
    await button(letter === required ? `${letter}, required` : letter, group).press("Enter");
    letterPresses++;
  }
  await until(async () => (await field.textContent()) === word);
  await button("Enter").press("Enter");
  await page.getByRole("status").filter({ hasText: new RegExp(`^${word}, `) }).first().waitFor();
}
await until(async () => (await field.textContent()) === "");
const played = await snapshot();
await page.waitForTimeout(3000);
const still = await snapshot();
await browser.close();
await server.close();

const sorted = (list) => [...list].sort((a, b) => a - b);
const quantile = (list, q) => sorted(list)[Math.min(list.length - 1, Math.floor(q * list.length))];
const ms = played.ms.slice(before.ms.length);
const bytes = played.bytes.slice(before.bytes.length);
console.log(`${count} words of level 1, ${letterPresses} letter presses and ${count} answers through the mirror:`);
console.log(`  frames run           ${played.frames - before.frames}`);
console.log(`  updates to the page  ${ms.length} (${played.trees - before.trees} trees, ${played.said - before.said} texts said)`);
console.log(`  update size          median ${quantile(bytes, 0.5)} B, largest ${Math.max(...bytes)} B`);
console.log(`  page's time per update  median ${quantile(ms, 0.5).toFixed(2)} ms, 95th ${quantile(ms, 0.95).toFixed(2)} ms, ` +
            `largest ${Math.max(...ms).toFixed(2)} ms`);
console.log(`a still board for 3 s: ${still.frames - played.frames} frames, ${still.ms.length - played.ms.length} updates`);
