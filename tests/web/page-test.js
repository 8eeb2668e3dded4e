// The game's page in headless Chromium at a phone's size with touch: each
// case opens the built site (build/web/site) in a fresh browser context,
// plays through the page with taps as a player would, and checks what the
// game shows. Screenshots go to build/web/screens/. Usage: run.sh.
//
// The page's test hook (window.septetDebug) gives an object's rectangle on
// the page and its text by path, so that taps land where the game drew.
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const os = require("os");
const { chromium } = require("playwright-core");
const { serve } = require("./static-server.js");

const root = path.resolve(__dirname, "../..");
const site = process.env.SEPTET_SITE || path.join(root, "build/web/site");
const screens = process.env.SEPTET_SCREENS || path.join(root, "build/web/screens");
const chromiumPath = process.env.SEPTET_CHROMIUM || "/usr/bin/chromium";
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Level 1 of English: its first letter is the one every word holds. Its
// words are the first line of the English levels in the site's package;
// the tests play the first two.
function levelOneWords() {
  const levels = path.join(site, "..", "site-package", "dics", "en.txt");
  return fs.readFileSync(levels, "utf8").split("\n")[0].split(";")[1].split(",");
}
const levelOne = {
  get word() { return levelOneWords()[0]; },
  get secondWord() { return levelOneWords()[1]; },
  letters: 7,
};

const paths = {
  coins: "Canvas/Coins/TextCoins",
  counter: "Canvas/TextCounter",
  field: "Canvas/WordField/TextWord",
  words: "Canvas/PanelWords/Content/TextWords",
  signedIn: "Canvas/PlayServices/PanelSignIn/ButtonLeaderBoard",
  signInYes: "DialogSignIn/ImageBackground/Buttons/ButtonYes",
  consentNo: "DialogConsent/ImageBackground/Buttons/ButtonDecline",
  menuButton: "Canvas/SideMenu/ButtonMenu",
  menuShare: "Canvas/SideMenu/VerticalLayout/ButtonShare",
  menuAbout: "Canvas/SideMenu/VerticalLayout/ButtonAbout",
  menuContrast: "Canvas/SideMenu/VerticalLayout/ButtonContrast",
  howToPlayOk: "Canvas/DialogHowToPlay/Body/Card/ButtonOK",
};

class Player {
  constructor(page) {
    this.page = page;
  }
  async open(url) {
    await this.page.goto(url);
    await this.firstFrame();
  }
  async firstFrame() {
    await this.page.waitForFunction(() => window.septetFirstFrame !== undefined, null, { timeout: 20000 });
  }
  async reload() {
    await this.page.reload();
    await this.firstFrame();
  }
  // Waits until the object at the path is drawn as something to tap.
  async rect(objectPath, timeout = 10000) {
    const handle = await this.page.waitForFunction((p) => window.septetDebug && window.septetDebug.rect(p),
                                                   objectPath, { timeout }).catch(() => null);
    if (!handle) throw new Error(`nothing to tap at ${objectPath}`);
    return handle.jsonValue();
  }
  async shown(objectPath, timeout) {
    return this.rect(objectPath, timeout).then(() => true, () => false);
  }
  async tap(objectPath) {
    await this.tapNow(objectPath);
    // The frame after the tap takes it.
    await this.page.waitForTimeout(120);
  }
  // A tap with no wait after it.
  async tapNow(objectPath) {
    const r = await this.rect(objectPath);
    await this.page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  // Waits, frame by frame, until the object's text is other than `old`;
  // then the texts at `read`, taken in that same frame.
  async textChange(objectPath, old, read = [], timeout = 10000) {
    const handle = await this.page.waitForFunction(([p, before, others]) => {
      const now = window.septetDebug.text(p);
      if (now === before) return null;
      const texts = { [p]: now };
      for (const o of others) texts[o] = window.septetDebug.text(o);
      return texts;
    }, [objectPath, old, read], { timeout }).catch(() => null);
    if (!handle) throw new Error(`${objectPath} still shows ${JSON.stringify(old)}`);
    return handle.jsonValue();
  }
  async text(objectPath) {
    return this.page.evaluate((p) => window.septetDebug.text(p), objectPath);
  }
  async screenshot(name) {
    fs.mkdirSync(screens, { recursive: true });
    const file = path.join(screens, name + ".png");
    await this.page.screenshot({ path: file });
    return file;
  }
  // The first start's question: ads consent declined. The page's game
  // service signs in without a question.
  async declineFirstQuestions() {
    if (await this.shown(paths.consentNo, 3000)) await this.tap(paths.consentNo);
  }
  async openLevelOne() {
    await this.tap("Canvas/ButtonPlay");
    await this.tap("Canvas/Levels/Content/Level0");
    await this.rect("Canvas/Board/Letter0");
    await this.closeHowToPlay();
  }
  // The first board of a first start shows how to play.
  async closeHowToPlay() {
    if (await this.shown(paths.howToPlayOk, 1000)) await this.tap(paths.howToPlayOk);
  }
  // Taps the letters of a word on the board, then the answer button.
  async playWord(word) {
    await this.typeWord(word);
    await this.tap("Canvas/ButtonAnswer");
  }
  async typeWord(word) {
    const letters = [];
    for (let i = 0; i < levelOne.letters; i++) letters.push(await this.text(`Canvas/Board/Letter${i}`));
    for (const letter of word) {
      const at = letters.indexOf(letter);
      if (at < 0) throw new Error(`no letter ${letter} on the board (${letters.join(" ")})`);
      await this.tap(`Canvas/Board/Letter${at}`);
    }
  }
  // Plays a word once the field is clear (the last word's pause is over),
  // and waits until the board has counted it.
  async playCountedWord(word) {
    await this.page.waitForFunction((p) => !window.septetDebug.text(p), paths.field, { timeout: 10000 });
    const counter = await this.text(paths.counter);
    await this.typeWord(word);
    expect("the word field", await this.text(paths.field), word);
    await this.tapNow("Canvas/ButtonAnswer");
    await this.textChange(paths.counter, counter);
  }
}

// The native game, for pictures of the same screens drawn by the window's
// renderer: $SEPTET_NATIVE, else the first build that has one.
function nativeGame() {
  const candidates = [process.env.SEPTET_NATIVE, "build/release/app/septet", "build/dev/app/septet", "build/ci/app/septet"];
  return candidates.filter(Boolean).map((p) => path.resolve(root, p)).find((p) => fs.existsSync(p));
}

// A scripted session of the native game saved as a PNG of the page's size.
function nativeScreenshot(game, script, size, file) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "septet-native-"));
  try {
    fs.writeFileSync(path.join(folder, "session.script"), script);
    execFileSync(game, ["--data-dir", path.join(folder, "data"), "--no-ads", "--size", size,
                        "--script", path.join(folder, "session.script"), "--screenshot", file],
                 { env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy",
                          ASAN_OPTIONS: "detect_leaks=0" }, stdio: ["ignore", "ignore", "pipe"] });
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// Compares the page as it is now with the native game's picture after the
// same steps (the menu's first questions declined, then `steps`).
async function compareWithNative(player, report, name, steps) {
  const game = nativeGame();
  if (!game) {
    report.skipped = "no native build to compare with (SEPTET_NATIVE)";
    return;
  }
  const web = await player.screenshot(`${name}-parity`);
  const native = path.join(screens, `${name}-native.png`);
  const size = `${phone.viewport.width * phone.deviceScaleFactor}x${phone.viewport.height * phone.deviceScaleFactor}`;
  // The native game asks to sign in; signed in, its menu is the page's.
  // Its dictionaries come as the page's do, when a screen first needs one:
  // until then the menu's daily card shows no counts.
  nativeScreenshot(game, ["fetcher", "pref set IDIOMA string en", "open MainScene", `click ${paths.signInYes}`, ...steps, ""]
                     .join("\n"), size, native);
  report.screens.push(web, native);
  const share = await differingShare(player.page, web, native);
  report.differingPercent = (100 * share).toFixed(2);
  expect(`at most 2 % of the pixels differ by more than 32 (${(100 * share).toFixed(2)} %)`, share <= 0.02, true);
}

// The share of pixels of two PNGs that differ by more than 32 in a channel,
// compared in the page.
async function differingShare(page, first, second) {
  const read = (file) => "data:image/png;base64," + fs.readFileSync(file).toString("base64");
  return page.evaluate(async ([a, b]) => {
    const pixels = async (source) => {
      const image = new Image();
      image.src = source;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      const d = Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]),
                         Math.abs(x.data[i + 2] - y.data[i + 2]));
      if (d > 32) differing++;
    }
    return differing / (x.width * x.height);
  }, [read(first), read(second)]);
}

function expect(what, actual, wanted) {
  if (actual !== wanted) throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(wanted)}`);
}

// Each case gets a fresh context (its own storage) and the site's address.
// A case marked pending checks what another part of the page brings; its
// failure is reported and expected until then.
const cases = [
  {
    name: "a word played on level 1 is listed and counted",
    async run(player, url, report) {
      await player.open(url);
      report.firstFrameMs = await player.page.evaluate(() => window.septetFirstFrame);
      await player.declineFirstQuestions();
      await player.page.waitForTimeout(300);
      report.screens.push(await player.screenshot("menu"));
      await player.openLevelOne();
      // The tall screen has no bars: the board's top row and bottom row
      // reach the screen's edges.
      const back = await player.rect("Canvas/ButtonBack");
      const enter = await player.rect("Canvas/ButtonAnswer");
      expect("Back within 40 px of the top", back.y < 40, true);
      expect("Enter within 40 px of the bottom", phone.viewport.height - (enter.y + enter.height) < 40, true);
      const before = await player.text("Canvas/TextCounter");
      await player.playWord(levelOne.word);
      await player.page.waitForTimeout(300);
      report.screens.push(await player.screenshot("board"));
      expect("the word list", (await player.text("Canvas/PanelWords/Content/TextWords")).includes(levelOne.word), true);
      expect("the counter", await player.text("Canvas/TextCounter"), before.replace(/^0 /, "1 "));
      report.heapBytes = await player.page.evaluate(() => window.septetDebug.heapBytes());
    },
  },
  {
    name: "the page asks for the dictionary at the version it ships with",
    async run(player, url) {
      const asked = [];
      player.page.on("request", (request) => {
        const address = new URL(request.url());
        if (address.pathname.includes("/dictionaries/")) asked.push(address.pathname.split("/").pop() + address.search);
      });
      await player.open(url);
      await player.declineFirstQuestions();
      await player.openLevelOne();
      const version = fs.readFileSync(path.join(site, "..", "site-package", "EN.version.txt"), "utf8").trim();
      expect("the archives asked for", asked.join(" "), `EN.zip?v=${version}`);
    },
  },
  {
    name: "a still menu runs no frames",
    async run(player, url, report) {
      await player.open(url);
      await player.declineFirstQuestions();
      // The daily bonus's banner comes and goes first.
      await player.page.waitForTimeout(4000);
      const before = await player.page.evaluate(() => window.septetDebug.framesRun());
      await player.page.waitForTimeout(1000);
      const during = (await player.page.evaluate(() => window.septetDebug.framesRun())) - before;
      report.framesInAStillSecond = during;
      // A routine may still be due now and then; an animation loop runs 60.
      expect("at most a few frames in a still second", during <= 5, true);
    },
  },
  {
    name: "the side menu opens on a page that was still for 4 s",
    async run(player, url, report) {
      await player.open(url);
      await player.declineFirstQuestions();
      await player.page.waitForTimeout(4000);
      await player.tapNow(paths.menuButton);
      const tapped = Date.now();
      // The panel slides down: its About button grows from nothing as it
      // comes into the screen.
      const height = await player.page.waitForFunction((p) => {
        const r = window.septetDebug.rect(p);
        return r && r.height > 30 && r.y >= 0 && r.height;
      }, paths.menuAbout, { timeout: 1000 }).then((h) => h.jsonValue(), () => null);
      report.aboutHeightPx = height;
      report.openAfterMs = Date.now() - tapped;
      expect("About taller than 30 px within 1 s of the tap", height !== null, true);
    },
  },
  {
    name: "two words tapped 100 ms apart are both judged",
    async run(player, url, report) {
      await player.open(url);
      await player.declineFirstQuestions();
      await player.openLevelOne();
      const letters = [];
      for (let i = 0; i < levelOne.letters; i++) letters.push(await player.text(`Canvas/Board/Letter${i}`));
      // Two of the level's words, read from the site's package.
      const [first, second] = levelOneWords();
      const tapWord = async (word) => {
        for (const letter of word) await player.tapNow(`Canvas/Board/Letter${letters.indexOf(letter)}`);
        await player.tapNow("Canvas/ButtonAnswer");
      };
      const before = await player.text(paths.counter);
      await tapWord(first);
      await player.page.waitForTimeout(100);
      await tapWord(second);
      // Both answers' pauses: 1.5 s each.
      await player.page.waitForFunction(([p, wanted]) => window.septetDebug.text(p) === wanted,
                                        [paths.counter, before.replace(/^0 /, "2 ")], { timeout: 6000 }).catch(() => {});
      const words = await player.text(paths.words);
      report.counter = await player.text(paths.counter);
      expect(`the first word, ${first}, listed`, words.includes(first), true);
      expect(`the second word, ${second}, listed`, words.includes(second), true);
    },
  },
  {
    name: "the browser's back gesture is the game's back key",
    async run(player, url) {
      await player.open(url);
      await player.declineFirstQuestions();
      await player.tap("Canvas/ButtonPlay");
      await player.rect("Canvas/Levels/Content/Level0");
      await player.page.goBack();
      await player.rect("Canvas/ButtonPlay");
      expect("the page's address after going back", player.page.url(), url);
    },
  },
  {
    name: "the canvas follows a turned phone in device pixels",
    async run(player, url) {
      await player.open(url);
      await player.page.setViewportSize({ width: 844, height: 390 });
      await player.page.waitForTimeout(300);
      const size = await player.page.evaluate(() => {
        const c = document.getElementById("canvas");
        return `${c.width}x${c.height}`;
      });
      expect("the canvas's pixels", size, `${844 * phone.deviceScaleFactor}x${390 * phone.deviceScaleFactor}`);
      await player.declineFirstQuestions();
      const play = await player.rect("Canvas/ButtonPlay");
      expect("the Play button inside the turned screen", play.y >= 0 && play.y + play.height <= 390, true);
    },
  },
  {
    name: "a wide page lays the screens out side by side, without bars",
    async run(player, url, report) {
      await player.page.setViewportSize({ width: 1280, height: 720 });
      await player.open(url);
      await player.declineFirstQuestions();
      const centre = (r) => r.x + r.width / 2;
      const background = await player.rect("Canvas/Background");
      expect("the background's left edge", Math.round(background.x), 0);
      expect("the background's width", Math.round(background.width), 1280);
      expect("Play right of the middle", centre(await player.rect("Canvas/ButtonPlay")) > 800, true);
      await player.openLevelOne();
      report.screens.push(await player.screenshot("board-wide"));
      expect("the letters on the left", centre(await player.rect("Canvas/Board/Letter0")) < 640, true);
      expect("the found words on the right", centre(await player.rect("Canvas/PanelWords")) > 640, true);
    },
  },
  {
    name: "the menu looks as the window draws it, but for anti-aliasing",
    async run(player, url, report) {
      await player.open(url);
      await player.declineFirstQuestions();
      // The daily bonus's banner comes and goes first.
      await player.page.waitForTimeout(4000);
      await compareWithNative(player, report, "menu", ["wait 4"]);
    },
  },
  {
    name: "a browser asking for more contrast gets the page and the game in high contrast, until the switch turns it off",
    // Without motion the side menu jumps open: its switch is where it stays.
    context: { contrast: "more", reducedMotion: "reduce" },
    async run(player, url, report) {
      // The page's own colours and the theme the game says it draws in.
      const look = () => player.page.evaluate(() => [document.documentElement.dataset.theme || "",
                                                     getComputedStyle(document.body).backgroundColor,
                                                     document.querySelector('meta[name="theme-color"]').content]);
      await player.open(url);
      expect("the theme, the page's background and the browser's bar", (await look()).join(" "),
             "high-contrast rgb(255, 255, 255) #ffffff");
      await player.declineFirstQuestions();
      // The daily bonus's banner comes and goes first.
      await player.page.waitForTimeout(4000);
      await compareWithNative(player, report, "menu-high-contrast", ["pref set high_contrast int 1", "open MainScene", "wait 4"]);
      await player.tap(paths.menuButton);
      await player.rect(paths.menuContrast);
      await player.tap(paths.menuContrast);
      await player.page.waitForFunction(() => document.documentElement.dataset.theme === "standard", null, { timeout: 5000 });
      expect("the theme, the page's background and the browser's bar", (await look()).join(" "),
             "standard rgb(252, 245, 227) #fcf5e3");
      expect("the side menu, still open", await player.shown(paths.menuContrast, 2000), true);
    },
  },
  {
    name: "the board looks as the window draws it, but for anti-aliasing",
    async run(player, url, report) {
      await player.open(url);
      await player.declineFirstQuestions();
      await player.openLevelOne();
      await player.playWord(levelOne.word);
      // The word's message and colours fade first.
      await player.page.waitForTimeout(2500);
      await compareWithNative(player, report, "board",
                              ["click Canvas/ButtonPlay", "wait 1", "click Canvas/Levels/Content/Level0",
                               `click ${paths.howToPlayOk}`, `word ${levelOne.word}`, "wait 2.5"]);
    },
  },
  {
    name: "the word is kept across a reload",
    async run(player, url) {
      await player.open(url);
      await player.declineFirstQuestions();
      await player.openLevelOne();
      await player.playWord(levelOne.word);
      await player.page.waitForTimeout(500);
      await player.reload();
      await player.declineFirstQuestions();
      await player.openLevelOne();
      expect("the word list after the reload", (await player.text(paths.words)).includes(levelOne.word), true);
    },
  },
  {
    name: "the first start asks no sign-in question: the page's own service is signed in",
    async run(player, url, report) {
      await player.open(url);
      await player.declineFirstQuestions();
      await player.rect(paths.signedIn);
      expect("a sign-in question", await player.shown(paths.signInYes, 1500), false);
      report.screens.push(await player.screenshot("first-start"));
    },
  },
  {
    name: "a share links to the page's own address, and the menu offers no store or mail",
    async run(player, url, report, { context }) {
      await context.addInitScript(() => {
        window.sharedTexts = [];
        navigator.share = (data) => {
          window.sharedTexts.push(data.text);
          return Promise.resolve();
        };
      });
      await player.open(url + "?from=test#top");
      await player.declineFirstQuestions();
      await player.tap(paths.menuButton);
      await player.rect(paths.menuShare);
      // The panel slides down first.
      await player.page.waitForTimeout(1000);
      for (const gone of ["ButtonRate", "ButtonMyAPPs", "ButtonMoreGames", "ButtonSendMail"])
        expect(`the menu's ${gone}`, await player.page.evaluate((p) => window.septetDebug.rect(p),
                                                                  `Canvas/SideMenu/VerticalLayout/${gone}`), null);
      report.screens.push(await player.screenshot("side-menu"));
      await player.tap(paths.menuShare);
      const shared = await (await player.page.waitForFunction(() => window.sharedTexts[0], null, { timeout: 5000 })).jsonValue();
      report.shared = shared;
      expect("the shared text's link", shared.endsWith(" " + url), true);
    },
  },
  {
    name: "every button takes taps at least 44 CSS px across, at 320, 360 and 390 px wide",
    async run(player, url, report) {
      const short = [];
      // Points 21 px each way from a button's centre must press it.
      const check = async (screen) => {
        const buttons = await player.page.evaluate(() => window.septetDebug.buttons());
        const { width, height } = player.page.viewportSize();
        for (const button of buttons) {
          const d = button.drawn;
          const cx = d.x + d.width / 2;
          const cy = d.y + d.height / 2;
          if (cx < 0 || cy < 0 || cx > width || cy > height || d.width <= 0 || d.height <= 0) continue;
          for (const [dx, dy] of [[-21, 0], [21, 0], [0, -21], [0, 21]]) {
            const got = await player.page.evaluate(([x, y]) => window.septetDebug.tapTarget(x, y), [cx + dx, cy + dy]);
            if (!got || !(got === button.path || got.startsWith(button.path + "/"))) {
              short.push(`${width} px, ${screen}: ${button.path} (${Math.round(d.width)}x${Math.round(d.height)}) ` +
                         `loses (${dx}, ${dy}) to ${got}`);
              break;
            }
          }
        }
      };
      for (const [width, height] of [[320, 568], [360, 740], [390, 844]]) {
        await player.page.setViewportSize({ width, height });
        await player.open(url);
        await player.declineFirstQuestions();
        // The daily bonus's banner comes and goes first.
        await player.page.waitForTimeout(4000);
        await check("menu");
        await player.tap("Canvas/ButtonPlay");
        await player.rect("Canvas/Levels/Content/Level0");
        await player.page.waitForTimeout(500);
        await check("levels");
        await player.tap("Canvas/Levels/Content/Level0");
        await player.rect("Canvas/Board/Letter0");
        // The first board of a first start shows how to play; the board's buttons are checked once it is closed.
        if (await player.shown(paths.howToPlayOk, 1000)) await player.tap(paths.howToPlayOk);
        await player.page.waitForTimeout(500);
        await check("board");
      }
      report.short = short.length ? short.join("; ") : "none";
      expect("buttons whose hit area is under 44 px", short.length, 0);
    },
  },
  {
    name: "Chromium finds the page installable: its manifest, icons and service worker",
    async run(player, url, report) {
      // An off-the-record context (the other cases') is never installable:
      // this case has a browser profile of its own.
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), "septet-profile-"));
      const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, args: ["--no-sandbox"], ...phone });
      try {
        const own = new Player(context.pages()[0] || (await context.newPage()));
        await own.open(url);
        await own.page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null,
                                       { timeout: 20000 });
        const cdp = await context.newCDPSession(own.page);
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        report.installabilityErrors = installabilityErrors.map((e) => e.errorId).join(", ") || "none";
        expect("Chromium's installability errors", report.installabilityErrors, "none");
        const manifest = await cdp.send("Page.getAppManifest");
        expect("the manifest's errors", manifest.errors.length, 0);
        const icons = JSON.parse(manifest.data).icons.map((i) => `${i.sizes} ${i.purpose || "any"}`);
        report.icons = icons.join(", ");
        for (const wanted of ["192x192 any", "512x512 any", "512x512 maskable"])
          expect(`an icon ${wanted}`, icons.includes(wanted), true);
        expect("the start address", manifest.manifest.startUrl, url);
      } finally {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
      }
    },
  },
  {
    name: "installing the Spanish dictionary with the CPU slowed 4x holds the main thread at most 100 ms at a time",
    locale: "en-GB",
    async run(player, url, report) {
      await player.open(url);
      await player.declineFirstQuestions();
      await player.page.evaluate(() => {
        window.longestTasks = [];
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) window.longestTasks.push(entry.duration);
        }).observe({ type: "longtask" });
      });
      const cdp = await player.page.context().newCDPSession(player.page);
      const dialog = "Canvas/Dialogs/DialogChangeLanguage/Body/ImageBackground";
      await player.tap("Canvas/ButtonLanguage");
      await player.tap(`${dialog}/GridLayout/ButtonES`);
      await player.tap(`${dialog}/ButtonClose`);
      await player.page.waitForTimeout(1000);
      await player.page.evaluate(() => { window.longestTasks = []; });
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
      await player.tap("Canvas/ButtonPlay");
      await player.tap("Canvas/Levels/Content/Level0");
      await player.rect("Canvas/Board/Letter0", 120000);
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
      const tasks = await player.page.evaluate(() => window.longestTasks);
      const longest = Math.max(0, ...tasks);
      report.longestTaskMs = Math.round(longest);
      report.longTasks = tasks.map(Math.round).join(" ");
      expect(`the longest main-thread task (${Math.round(longest)} ms)`, longest <= 100, true);
    },
  },
  {
    name: "after five languages the page holds at most 1.5 times the ArrayBuffers it held after one",
    locale: "en-GB",
    async run(player, url, report) {
      await player.open(url);
      await player.declineFirstQuestions();
      const cdp = await player.page.context().newCDPSession(player.page);
      // The script's buffers (the memory file system's files among them)
      // and the module's memory, which grows and never shrinks.
      const arrayBuffers = async () => {
        await cdp.send("HeapProfiler.collectGarbage");
        const script = (await cdp.send("Runtime.getHeapUsage")).backingStorageSize;
        return script + (await player.page.evaluate(() => window.septetDebug.heapBytes()));
      };
      const dialog = "Canvas/Dialogs/DialogChangeLanguage/Body/ImageBackground";
      const held = [];
      // English, four others, and English again: what the first left is
      // what the last should leave.
      for (const language of ["EN", "DE", "ES", "FR", "IT", "EN"]) {
        await player.tap("Canvas/ButtonLanguage");
        await player.tap(`${dialog}/GridLayout/Button${language}`);
        await player.tap(`${dialog}/ButtonClose`);
        await player.tap("Canvas/ButtonPlay");
        await player.tap("Canvas/Levels/Content/Level0");
        await player.rect("Canvas/Board/Letter0", 60000);
        await player.closeHowToPlay();
        await player.page.waitForTimeout(1000);
        held.push(await arrayBuffers());
        await player.tap("Canvas/ButtonBack");
        await player.tap("Canvas/ButtonBack");
        await player.rect("Canvas/ButtonPlay");
      }
      report.arrayBuffersMB = held.map((bytes) => (bytes / 1e6).toFixed(1)).join(" ");
      const ratio = held[held.length - 1] / held[0];
      expect(`the ArrayBuffers after five languages over those after one (${ratio.toFixed(2)})`, ratio <= 1.5, true);
    },
  },
  {
    name: "the loading line counts the bytes come in, in the browser's language",
    locale: "de-DE",
    async run(player, url, report) {
      const cdp = await player.page.context().newCDPSession(player.page);
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions",
                     { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.4e6 / 8 });
      await player.page.goto(url, { waitUntil: "commit" });
      const line = await (await player.page.waitForFunction(() => {
        const status = document.getElementById("status");
        const counted = status && /(\d+,\d) MB$/.exec(status.textContent);
        return counted && counted[1] !== "0,0" && status.textContent;
      }, null, { timeout: 20000 })).jsonValue();
      report.line = line;
      report.screens.push(await player.screenshot("loading-line"));
      expect("the loading line", /^Wird geladen… \d,\d MB$/.test(line), true);
      await player.firstFrame();
      expect("the loading line after the first frame", await player.page.locator("#status").isVisible(), false);
    },
  },
  {
    name: "with the service worker in control, the dictionary notice's bar moves while German downloads",
    // The dictionaries come at 4 Mbit/s.
    ownServer: { dictionaryBytesPerSecond: 4e6 / 8 },
    async run(player, url, report) {
      await player.open(url);
      await player.page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null,
                                        { timeout: 20000 });
      await player.declineFirstQuestions();
      await player.tap("Canvas/ButtonLanguage");
      await player.tap("Canvas/Dialogs/DialogChangeLanguage/Body/ImageBackground/GridLayout/ButtonDE");
      const amount = "DictionaryNotice/Panel/Dialog/Bar/Amount";
      await player.tap("Canvas/Dialogs/DialogChangeLanguage/Body/ImageBackground/ButtonClose");
      // The first screen that needs the dictionary opens the notice.
      for (const step of ["Canvas/ButtonPlay", "Canvas/Levels/Content/Level0"])
        if (!(await player.shown("DictionaryNotice/Panel/Dialog", 1000))) await player.tap(step);
      await player.page.waitForFunction((p) => window.septetDebug.text(p), amount, { timeout: 20000 });
      report.screens.push(await player.screenshot("dictionary-download"));
      // The amount's changes, with when they came, until the download is done.
      const changes = await player.page.evaluate(async (p) => {
        const seen = [];
        const started = performance.now();
        let last = null;
        while (performance.now() - started < 60000) {
          const text = window.septetDebug.text(p);
          if (text !== last) {
            seen.push([Math.round(performance.now() - started), text]);
            last = text;
          }
          if (seen.length > 2 && !text) break;
          await new Promise((r) => setTimeout(r, 40));
        }
        return seen;
      }, amount);
      report.amounts = changes.map(([t, text]) => `${t}:${text}`).join(" ");
      const moving = changes.filter(([, text]) => text);
      expect("the bar's amounts while downloading", moving.length >= 4, true);
      let gap = 0;
      for (let i = 1; i < moving.length; i++) gap = Math.max(gap, moving[i][0] - moving[i - 1][0]);
      report.longestStillMs = gap;
      expect(`the bar still for at most 500 ms (${gap} ms)`, gap <= 500, true);
    },
  },
  {
    name: "the save notice speaks of the browser's storage and blocks nothing: Back still goes back",
    async run(player, url, report, { context }) {
      // A browser whose storage refuses every write.
      await context.addInitScript(() => {
        Storage.prototype.setItem = function () {
          throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        };
      });
      await player.open(url);
      await player.declineFirstQuestions();
      await player.openLevelOne();
      await player.page.waitForFunction(() => window.septetDebug.text("SaveNotice/Panel/Text"), null, { timeout: 10000 });
      const notice = await player.text("SaveNotice/Panel/Text");
      expect("the notice's words", /browser's storage is blocked or full, or this is a private window/.test(notice), true);
      report.screens.push(await player.screenshot("save-notice"));
      await player.tap("Canvas/ButtonBack");
      await player.rect("Canvas/Levels/Content/Level0");
    },
  },
  {
    name: "a word played just before the tab closes is kept, and so are the sign-in and the coins",
    async run(player, url, report, { context }) {
      await player.open(url);
      await player.declineFirstQuestions();
      await player.rect(paths.signedIn);
      await player.openLevelOne();
      await player.playCountedWord(levelOne.word);
      await player.page.waitForFunction((p) => !window.septetDebug.text(p), paths.field);
      // A hint costs coins and types a word into the field.
      const coins = await player.text(paths.coins);
      await player.tapNow("Canvas/ButtonHelp");
      await player.textChange(paths.coins, coins);
      await player.page.waitForTimeout(1500);
      // The hinted word is answered, and the tab closes in the frame that
      // counts it.
      const counter = await player.text(paths.counter);
      await player.tapNow("Canvas/ButtonAnswer");
      const shown = await player.textChange(paths.counter, counter, [paths.coins, paths.words]);
      await player.page.close();

      const again = new Player(await context.newPage());
      await again.open(url);
      // The accepted sign-in is remembered: no question, the signed-in panel.
      await again.rect(paths.signedIn);
      expect("the sign-in question after the accepted one", await again.shown(paths.signInYes, 1000), false);
      expect("the coins on the menu", await again.text(paths.coins), shown[paths.coins]);
      await again.openLevelOne();
      expect("the counter", await again.text(paths.counter), shown[paths.counter]);
      expect("the word list", await again.text(paths.words), shown[paths.words]);
      report.kept = `${shown[paths.counter]} words, ${shown[paths.coins]} coins, signed in`;
    },
  },
  {
    name: "after one visit the game plays offline",
    // The server goes away in the middle: this case has its own.
    ownServer: true,
    async run(player, url, report, { context, server }) {
      await player.open(url);
      await player.page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null,
                                        { timeout: 20000 });
      // The visit with the service worker in charge: what it fetches is kept.
      await player.reload();
      await player.declineFirstQuestions();
      await player.openLevelOne();
      await player.playCountedWord(levelOne.word);

      await context.setOffline(true);
      await server.close();
      await player.reload();
      await player.openLevelOne();
      await player.playCountedWord(levelOne.secondWord);
      const words = await player.text(paths.words);
      expect("both words listed offline", words.includes(levelOne.word) && words.includes(levelOne.secondWord), true);
      report.screens.push(await player.screenshot("board-offline"));
    },
  },
  {
    name: "a second tab is told the game is open elsewhere, and Play here takes the game over",
    async run(player, url, report, { context }) {
      await player.open(url);
      await player.declineFirstQuestions();
      const second = await context.newPage();
      await second.goto(url);
      const notice = second.locator("#septet-tab-guard");
      await notice.waitFor({ timeout: 10000 });
      expect("the second tab's notice", /open in another tab/.test(await notice.innerText()), true);
      report.screens.push(await new Player(second).screenshot("second-tab"));
      expect("a game in the second tab", await second.evaluate(() => window.septetDebug === undefined), true);

      const firstStartsAgain = player.page.waitForEvent("load");
      await notice.locator("button", { hasText: "Play here" }).tap();
      await firstStartsAgain;
      await player.page.locator("#septet-tab-guard").waitFor({ timeout: 10000 });
      expect("a game in the first tab once taken over", await player.page.evaluate(() => window.septetDebug === undefined),
             true);
      const here = new Player(second);
      await here.firstFrame();
      await here.openLevelOne();
      await here.playCountedWord(levelOne.word);
      expect("the word list in the second tab", (await here.text(paths.words)).includes(levelOne.word), true);
    },
  },
  {
    name: "level 1 is played to its finish screen",
    async run(player, url, report) {
      await player.open(url);
      await player.declineFirstQuestions();
      await player.tap("Canvas/ButtonPlay");
      await player.rect("Canvas/Levels/Content/Level0");
      report.screens.push(await player.screenshot("level-selection"));
      await player.tap("Canvas/Levels/Content/Level0");
      await player.rect("Canvas/Board/Letter0");
      await player.closeHowToPlay();
      const words = levelOneWords();
      for (const [i, word] of words.entries()) {
        await player.playCountedWord(word);
        if (i === 7) report.screens.push(await player.screenshot("board-words"));
      }
      expect("the counter", await player.text(paths.counter), `${words.length} / ${words.length}`);
      // The last word's pause over, the button takes the tap.
      await player.page.waitForFunction((p) => !window.septetDebug.text(p), paths.field);
      await player.tap("Canvas/ButtonComplet");
      await player.page.waitForFunction(() => window.septetDebug.text("Canvas/TextFelicitats"), null, { timeout: 10000 });
      // The letters' and trumpets' pops over (a loaded machine runs few frames).
      await player.page.waitForTimeout(3000);
      report.screens.push(await player.screenshot("finish"));
      const text = await player.text("Canvas/TextFelicitats");
      expect("the finish screen", text !== null && text.includes(String(words.length)), true);
    },
  },
];

async function main() {
  if (!fs.existsSync(path.join(site, "index.html"))) {
    console.error(`page-test: no site at ${site}; build it with ./web.sh --build`);
    process.exit(2);
  }
  const only = process.argv[2];
  fs.mkdirSync(screens, { recursive: true });
  const server = await serve(site);
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox"] });
  let failed = 0;
  try {
    for (const c of cases.filter((x) => !only || x.name.includes(only))) {
      const context = await browser.newContext({ ...phone, ...(c.locale ? { locale: c.locale } : {}), ...(c.context || {}) });
      const errors = [];
      context.on("page", (p) => p.on("pageerror", (e) => errors.push(e.message)));
      const page = await context.newPage();
      const own = c.ownServer ? await serve(site, c.ownServer === true ? {} : c.ownServer) : null;
      const report = { screens: [] };
      let outcome;
      try {
        await c.run(new Player(page), (own || server).url, report, { context, server: own || server });
        if (errors.length) throw new Error("the page failed: " + errors.join("; "));
        outcome = c.pending ? `PASS (marked pending on ${c.pending}: remove the mark)` : "PASS";
      } catch (error) {
        const slug = c.name.replace(/[^a-z0-9]+/gi, "-").replace(/^-|-$/g, "");
        const last = context.pages().pop();
        if (last) await last.screenshot({ path: path.join(screens, `failed-${slug}.png`) }).catch(() => {});
        if (c.pending) {
          outcome = `PENDING (${error.message}; expected until ${c.pending})`;
        } else {
          outcome = `FAIL: ${error.message}`;
          failed++;
        }
      }
      console.log(`${outcome.startsWith("FAIL") ? "not ok" : "ok"} - ${c.name}: ${outcome}`);
      for (const [key, value] of Object.entries(report)) {
        if (key === "screens") value.forEach((s) => console.log(`  screenshot ${path.relative(root, s)}`));
        else console.log(`  ${key} ${typeof value === "number" ? Math.round(value) : value}`);
      }
      await context.close();
      if (own) await own.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error("page-test: " + (error && error.stack ? error.stack : error));
  process.exit(2);
});
