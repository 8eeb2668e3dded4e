// Two pages of the game contend for the tab lock in headless Chromium:
// the second is told the game is open elsewhere, in the browser's
// language, and plays when the player takes the game over ("Play here")
// or once the first has closed. Run: node tests/web/tab-guard.test.mjs
import assert from "node:assert/strict";
import fs from "node:fs";
import { fileURLToPath } from "node:url";
import { makeSite, serve, launchBrowser, runChecks } from "./static-site.mjs";

// The build puts the game's colours in place of the palette's names.
const pageFile = (name) =>
  fs.readFileSync(fileURLToPath(new URL(`../../app/web/page/${name}`, import.meta.url)), "utf8")
    .replaceAll("@PALETTE_BACKGROUND@", "white").replaceAll("@PALETTE_INK@", "black");
const page = `<!doctype html><html><body><div id="status">Loading…</div>
<script src="words.js"></script>
<script src="tab-guard.js"></script>
<script>window.septetTabGuard().then(() => { window.plays = true; });</script>
</body></html>`;

const site = makeSite({ "index.html": page, "tab-guard.js": pageFile("tab-guard.js"), "words.js": pageFile("words.js") });
const server = await serve(site);
const browser = await launchBrowser();

// A tab of the page once it plays or shows the notice.
async function open(context) {
  const tab = await context.newPage();
  await tab.goto(server.url);
  await tab.waitForFunction(() => window.plays || document.getElementById("septet-tab-guard"));
  return tab;
}
const plays = (tab) => tab.evaluate(() => window.plays === true);
const notice = (tab) => tab.locator("#septet-tab-guard");

try {
  await runChecks("tab guard", [
    [
      "the first tab plays and a second is told the game is open elsewhere",
      async () => {
        const context = await browser.newContext({ locale: "en-GB" });
        const first = await open(context);
        const second = await open(context);
        assert.equal(await plays(first), true);
        assert.equal(await notice(first).count(), 0);
        assert.equal(await plays(second), false);
        assert.match(await notice(second).innerText(), /Septet is open in another tab/);
        assert.equal(await second.locator("#status").isVisible(), false);
        assert.equal(await notice(second).locator("button").innerText(), "Play here");
        await context.close();
      },
    ],
    [
      "Play here takes the game over, and the other tab then waits",
      async () => {
        const context = await browser.newContext({ locale: "en-GB" });
        const first = await open(context);
        const second = await open(context);
        const firstStarts = first.waitForEvent("load");
        await notice(second).locator("button").click();
        await second.waitForFunction(() => window.plays === true);
        assert.equal(await notice(second).count(), 0);
        assert.equal(await second.locator("#status").isVisible(), true);
        // The first tab starts again and finds the game taken.
        await firstStarts;
        await notice(first).waitFor();
        assert.equal(await plays(first), false);
        assert.match(await notice(first).innerText(), /open in another tab/);
        await context.close();
      },
    ],
    [
      "once the first tab has closed the second says so, and its button plays",
      async () => {
        const context = await browser.newContext({ locale: "en-GB" });
        const first = await open(context);
        const second = await open(context);
        await first.close();
        await second.waitForFunction(() => /has closed/.test(document.getElementById("septet-tab-guard").innerText));
        assert.equal(await plays(second), false);
        await notice(second).locator("button").click();
        await second.waitForFunction(() => window.plays === true);
        // A third tab finds the game taken by the second.
        const third = await open(context);
        assert.equal(await plays(third), false);
        await context.close();
      },
    ],
    [
      "the notice is in the browser's language",
      async () => {
        const cases = [
          ["de-DE", /Septet ist in einem anderen Tab geöffnet/, "Hier spielen"],
          ["es-ES", /Septet está abierto en otra pestaña/, "Jugar aquí"],
          ["ja-JP", /Septet is open in another tab/, "Play here"],
        ];
        for (const [locale, message, button] of cases) {
          const context = await browser.newContext({ locale });
          await open(context);
          const second = await open(context);
          assert.match(await notice(second).innerText(), message, locale);
          assert.equal(await notice(second).locator("button").innerText(), button, locale);
          await context.close();
        }
      },
    ],
    [
      "a browser without Web Locks plays in every tab",
      async () => {
        const context = await browser.newContext();
        await context.addInitScript(() => {
          Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined });
        });
        const first = await open(context);
        const second = await open(context);
        assert.equal(await plays(first), true);
        assert.equal(await plays(second), true);
        await context.close();
      },
    ],
  ]);
} finally {
  await browser.close();
  await server.stop();
  fs.rmSync(site, { recursive: true, force: true });
}
