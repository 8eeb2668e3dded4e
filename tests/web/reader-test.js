// The game's page played as a screen-reader user plays it: through the
// accessibility tree only (roles and names, the keyboard), never through
// the canvas, at a phone's size and a desktop's. The words come from the
// native game (`septet levels show`, `septet daily show`). Usage: run.sh
// runs it; an argument runs only the cases whose names hold it.
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { chromium } = require("playwright-core");
const { serve } = require("./static-server.js");

const root = path.resolve(__dirname, "../..");
const site = process.env.SEPTET_SITE || path.join(root, "build/web/site");
const screens = process.env.SEPTET_SCREENS || path.join(root, "build/web/screens");
const chromiumPath = process.env.SEPTET_CHROMIUM || "/usr/bin/chromium";
const sizes = [
  { name: "phone", viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { name: "desktop", viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
];

// The native game, which prints the boards' words.
function nativeGame() {
  const candidates = [process.env.SEPTET_NATIVE, "build/release/app/septet", "build/ci/app/septet", "build/dev/app/septet"];
  return candidates.filter(Boolean).map((p) => path.resolve(root, p)).find((p) => fs.existsSync(p));
}

function septet(...args) {
  const game = nativeGame();
  if (!game) throw new Error("no native build to read the words from (SEPTET_NATIVE, or build/release or build/ci)");
  const data = fs.mkdtempSync(path.join(require("os").tmpdir(), "septet-reader-"));
  try {
    return execFileSync(game, ["--data-dir", data, ...args],
                        { encoding: "utf8", env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" } })
      .split("\n").filter(Boolean);
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

// Level 1 of English: its letters (the required one first) and its words.
function levelOne() {
  const [letters, ...words] = septet("levels", "show", "--lang", "en", "1");
  return { letters: letters.split(","), words };
}

// Today's English puzzle, for the date the browser sees.
function today(date) {
  const [, letters, ...words] = septet("daily", "show", "--lang", "en", "--date", date);
  return { letters: letters.split(","), words };
}

// Asks until the answer is true, for up to 10 s.
async function until(what, ask, timeout = 10000) {
  const end = Date.now() + timeout;
  while (!(await ask())) {
    if (Date.now() > end) throw new Error(`${what}: not within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function expect(what, actual, wanted) {
  if (actual !== wanted) throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(wanted)}`);
}

class Reader {
  constructor(page) {
    this.page = page;
  }
  async open(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.septetFirstFrame !== undefined, null, { timeout: 20000 });
  }
  button(name, within = this.page) {
    return within.getByRole("button", { name, exact: true });
  }
  // Presses a control as a keyboard does: focus, then Enter.
  async press(name, within) {
    await this.button(name, within).press("Enter");
  }
  // What the game last said, as the live region announces it.
  async announced(pattern, timeout = 10000) {
    const said = this.page.getByRole("status").filter({ hasText: pattern });
    await said.first().waitFor({ timeout });
    return said.first().textContent();
  }
  word() {
    return this.page.getByRole("status", { name: "Word", exact: true });
  }
  letters() {
    return this.page.getByRole("group", { name: "letters", exact: true });
  }
  // Types a word on the board's letter buttons and answers it; the
  // announced verdict.
  async answer(word, required) {
    const field = this.word();
    // The last word's pause is over when the field is clear.
    await until("the word field clear", async () => (await field.textContent()) === "");
    const group = this.letters();
    for (const letter of word) await this.press(letter === required ? `${letter}, required` : letter, group);
    await until(`the word field showing ${word}`, async () => (await field.textContent()) === word);
    await this.press("Enter");
    return this.announced(new RegExp(`^${word}, `));
  }
  async screenshot(name) {
    fs.mkdirSync(screens, { recursive: true });
    const file = path.join(screens, name + ".png");
    await this.page.screenshot({ path: file });
    return file;
  }
}

// The found words of a length, as the list reads them.
async function listed(page, length) {
  const list = page.getByRole("list", { name: `${length} letters`, exact: true });
  if (!(await list.count())) return [];
  return list.getByRole("listitem").allTextContents();
}

const cases = [
  {
    name: "level 1 is played to its finish through the accessibility tree",
    async run(reader, url, report, size) {
      const level = levelOne();
      const page = reader.page;
      await reader.open(url);
      expect("the canvas is hidden from assistive technology",
             await page.locator("#canvas").getAttribute("aria-hidden"), "true");
      await reader.press("Play");
      await page.getByRole("button", { name: /^Level, 1, / }).press("Enter");
      // A first board shows how to play, as a dialog holding the focus.
      const howTo = page.getByRole("dialog", { name: "How to play" });
      await howTo.waitFor();
      expect("the dialog's control focused", await reader.button("OK", howTo).evaluate((b) => b === document.activeElement), true);
      await reader.press("OK", howTo);
      await reader.letters().waitFor();
      expect("the letters announced", await reader.announced(/^Letters: /),
             `Letters: ${level.letters[0]} required, then ${level.letters.slice(1).join(", ")}`);
      for (const [i, word] of level.words.entries()) {
        const said = await reader.answer(word, level.letters[0]);
        expect(`the verdict on ${word}`, new RegExp(`^${word}, accepted, \\d+ points?, ${i + 1} of ${level.words.length}(\\. |$)`).test(said), true);
      }
      const four = level.words.filter((w) => w.length === 4).sort();
      expect("the four-letter words listed", JSON.stringify(await listed(page, 4)), JSON.stringify(four));
      report.screens.push(await reader.screenshot(`reader-board-${size.name}`));
      // The last word's pause over, Continue takes the press.
      await until("the word field clear", async () => (await reader.word().textContent()) === "");
      await reader.press("Continue");
      await reader.letters().waitFor({ state: "detached" });
      // The finish screen: the count of words, the way on, and the focus in it.
      const congratulation = page.getByRole("paragraph").filter({ hasText: new RegExp(`\\b${level.words.length} words`) });
      await congratulation.waitFor({ timeout: 10000 });
      report.finish = await congratulation.textContent();
      await reader.button("Next level").waitFor();
      await until("the focus on the finish screen", () => page.evaluate(() => document.activeElement.tagName === "BUTTON"));
    },
  },
  {
    name: "today's puzzle is answered through the accessibility tree, a wrong word said so",
    async run(reader, url, report) {
      const page = reader.page;
      await reader.open(url);
      const date = await page.evaluate(() => {
        const d = new Date();
        return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
      });
      const puzzle = today(date);
      await reader.press("Play");
      // Level selection starts on today's puzzle.
      const todays = page.getByRole("button", { name: /^Today's puzzle, / });
      // The mirror follows the game a frame behind: the menu's own daily
      // card may still be there as level selection opens.
      await until("today's puzzle focused first", () =>
        todays.evaluate((b) => b === document.activeElement).catch(() => false));
      // Until its boards are built (a slice each frame on the page), the
      // entry is dimmed and says so.
      await until("today's puzzle ready", () =>
        todays.evaluate((b) => b.getAttribute("aria-disabled") !== "true").catch(() => false), 30000);
      await todays.press("Enter");
      const howTo = page.getByRole("dialog", { name: "How to play" });
      await reader.letters().or(howTo).first().waitFor();
      if (await howTo.count()) await reader.press("OK", howTo);
      const required = puzzle.letters[0];
      const words = puzzle.words.slice(0, 3);
      for (const [i, word] of words.entries()) {
        const said = await reader.answer(word, required);
        expect(`the verdict on ${word}`, new RegExp(`^${word}, accepted, \\d+ points?, ${i + 1} of ${puzzle.words.length}(\\. |$)`).test(said), true);
      }
      // A word typed on the keyboard from a control, and Enter, answer it.
      const typed = puzzle.words[3];
      await until("the word field clear", async () => (await reader.word().textContent()) === "");
      await reader.button("Hint grid").focus();
      await page.keyboard.type(typed.toLowerCase());
      await until(`the word field showing ${typed}`, async () => (await reader.word().textContent()) === typed);
      expect("the focus on the word field", await reader.word().evaluate((f) => f === document.activeElement), true);
      await page.keyboard.press("Enter");
      expect(`the verdict on the typed ${typed}`, (await reader.announced(new RegExp(`^${typed}, `))).includes("accepted"), true);
      words.push(typed);
      // A word without the required letter.
      const other = puzzle.letters.slice(1, 4).join("");
      const said = await reader.answer(other, required);
      report.wrong = said;
      expect(`the verdict on ${other}`, said.startsWith(`${other}, `) && !said.includes("accepted"), true);
      // The spoken mode's key for the state, from a mirror control.
      await reader.button("Shuffle").focus();
      await page.keyboard.press("F2");
      report.state = await reader.announced(new RegExp(`^Letters: .*\\b${words.length} of ${puzzle.words.length} found`));
      const found = [];
      for (let length = 3; length <= 7; length++) found.push(...(await listed(page, length)));
      expect("the words listed", JSON.stringify(found.sort()), JSON.stringify([...words].sort()));
    },
  },
  {
    name: "the side menu is a dialog that keeps the focus, and Escape gives it back to its button",
    async run(reader, url) {
      const page = reader.page;
      await reader.open(url);
      await reader.press("Menu");
      const menu = page.getByRole("dialog");
      await menu.waitFor();
      const controls = await menu.getByRole("button").count();
      const inside = () => page.evaluate(() => !!document.activeElement.closest("[role=dialog]"));
      for (let i = 0; i <= controls; i++) {
        await page.keyboard.press("Tab");
        expect(`focus inside the menu after ${i + 1} Tab`, await inside(), true);
      }
      await page.keyboard.press("Shift+Tab");
      expect("focus inside the menu after Shift+Tab", await inside(), true);
      await page.keyboard.press("Escape");
      await menu.waitFor({ state: "detached" });
      await page.waitForFunction(() => document.activeElement && document.activeElement.textContent === "Menu");
      // A pointer on the canvas (a player who sees it) takes the focus out
      // of the mirror, so that Enter and Tab are the game's again.
      await page.locator("#canvas").click({ position: { x: 2, y: 300 } });
      expect("the focus after a click on the canvas", await page.evaluate(() => document.activeElement === document.body), true);
    },
  },
];

async function main() {
  if (!fs.existsSync(path.join(site, "index.html"))) {
    console.error(`reader-test: no site at ${site}; build it with ./web.sh --build`);
    process.exit(2);
  }
  const only = process.argv[2];
  const server = await serve(site);
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox"] });
  let failed = 0;
  try {
    for (const size of sizes) {
      for (const c of cases.filter((x) => !only || x.name.includes(only))) {
        const { name, ...device } = size;
        const context = await browser.newContext({ ...device, locale: "en-GB" });
        const errors = [];
        context.on("page", (p) => p.on("pageerror", (e) => errors.push(e.message)));
        const page = await context.newPage();
        const report = { screens: [] };
        let outcome = "PASS";
        try {
          await c.run(new Reader(page), server.url, report, size);
          if (errors.length) throw new Error("the page failed: " + errors.join("; "));
        } catch (error) {
          const slug = `${c.name}-${name}`.replace(/[^a-z0-9]+/gi, "-").replace(/^-|-$/g, "");
          fs.mkdirSync(screens, { recursive: true });
          await page.screenshot({ path: path.join(screens, `failed-${slug}.png`) }).catch(() => {});
          outcome = `FAIL: ${error.message}`;
          failed++;
        }
        console.log(`${outcome === "PASS" ? "ok" : "not ok"} - ${c.name} (${name}): ${outcome}`);
        for (const [key, value] of Object.entries(report)) {
          if (key === "screens") value.forEach((s) => console.log(`  screenshot ${path.relative(root, s)}`));
          else console.log(`  ${key} ${value}`);
        }
        await context.close();
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error("reader-test: " + (error && error.stack ? error.stack : error));
  process.exit(2);
});
