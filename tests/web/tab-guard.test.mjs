// Two pages of the game contend for the tab lock in headless Chromium:
// the second is told the game is open elsewhere and does not start until
// the first has closed. Run: node tests/web/tab-guard.test.mjs
import assert from "node:assert/strict";
import fs from "node:fs";
import { fileURLToPath } from "node:url";
import { makeSite, serve, launchBrowser, runChecks } from "./static-site.mjs";

// The build puts the game's colours in place of the palette's names.
const guard = fs.readFileSync(fileURLToPath(new URL("../../app/web/page/tab-guard.js", import.meta.url)), "utf8")
  .replaceAll("@PALETTE_BACKGROUND@", "white").replaceAll("@PALETTE_INK@", "black");
const page = `<!doctype html><html><body><div id="status">Loading…</div>
<script src="tab-guard.js"></script>
<script>window.septetTabGuard().then((plays) => { window.plays = plays; });</script>
</body></html>`;

const site = makeSite({ "index.html": page, "tab-guard.js": guard });
const server = await serve(site);
const browser = await launchBrowser();

async function open(context) {
  const tab = await context.newPage();
  await tab.goto(server.url);
  await tab.waitForFunction(() => window.plays !== undefined);
  return tab;
}

try {
  await runChecks("tab guard", [
    [
      "the first tab plays and a second is told the game is open elsewhere",
      async () => {
        const context = await browser.newContext();
        const first = await open(context);
        const second = await open(context);
        assert.equal(await first.evaluate(() => window.plays), true);
        assert.equal(await first.locator("#septet-tab-guard").count(), 0);
        assert.equal(await second.evaluate(() => window.plays), false);
        const notice = second.locator("#septet-tab-guard");
        assert.match(await notice.innerText(), /Septet is open in another tab/);
        assert.equal(await second.locator("#status").isVisible(), false);
        assert.equal(await second.locator("#septet-tab-guard button").innerText(), "Try again");

        // Trying again while the first still plays changes nothing.
        await second.locator("#septet-tab-guard button").click();
        await second.waitForFunction(() => window.plays !== undefined);
        assert.equal(await second.evaluate(() => window.plays), false);

        await first.close();
        await second.locator("#septet-tab-guard button", { hasText: "Play here" }).waitFor();
        assert.match(await second.locator("#septet-tab-guard").innerText(), /has closed/);
        await second.locator("#septet-tab-guard button").click();
        await second.waitForFunction(() => window.plays !== undefined);
        assert.equal(await second.evaluate(() => window.plays), true);
        assert.equal(await second.locator("#septet-tab-guard").count(), 0);
        await context.close();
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
        assert.equal(await first.evaluate(() => window.plays), true);
        assert.equal(await second.evaluate(() => window.plays), true);
        await context.close();
      },
    ],
  ]);
} finally {
  await browser.close();
  await server.stop();
  fs.rmSync(site, { recursive: true, force: true });
}
