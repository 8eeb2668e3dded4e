// One tab plays at a time: two tabs of the game would each write their own
// progress over the other's. The tab that plays holds a Web Lock for the
// page's life. A later tab finds it taken and says so, with "Play here":
// that takes the lock from the other tab (which then shows the same notice)
// and plays here. Once the other tab closes, the notice says so and the
// lock waits here for the button.
//
//   window.septetTabGuard() -> Promise: resolves once this tab plays.
//
// A browser without Web Locks plays in every tab, as before. The notice's
// words are the page's (words.js), in the browser's language.
(function () {
  "use strict";
  const lockName = "septet-game";
  const words = window.septetWords || {
    otherTab: "Septet is open in another tab.", otherTabClosed: "The other tab of Septet has closed.", playHere: "Play here",
  };

  // Keeps the lock until the page goes (the browser lets go of it then).
  function holdForever() {
    return new Promise(function () {});
  }
  // A held lock that another tab takes ends the game here: the tab starts
  // again, as the tab that waits. Any other failure leaves it playing.
  function whenTaken(error) {
    if (error && error.name === "AbortError") location.reload();
    else console.warn("septet: the tab lock failed: " + error);
  }

  function notice() {
    const box = document.createElement("div");
    box.id = "septet-tab-guard";
    box.setAttribute("role", "alert");
    box.style.cssText =
      "position:fixed;inset:0;display:flex;flex-direction:column;align-items:center;justify-content:center;" +
      "gap:1.2em;padding:0 1.5em;background:var(--septet-background);color:var(--septet-ink);font:18px sans-serif;text-align:center;z-index:10";
    const message = document.createElement("p");
    message.style.margin = "0";
    message.textContent = words.otherTab;
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = words.playHere;
    button.style.cssText =
      "font:inherit;min-height:48px;padding:0.6em 1.4em;border-radius:0.6em;border:0;background:var(--septet-primary);color:#fff;" +
      "cursor:pointer";
    box.append(message, button);
    document.body.append(box);
    const status = document.getElementById("status");
    if (status) status.style.display = "none";
    return { box: box, message: message, button: button };
  }

  // Shows the notice; resolves when the player takes the game here.
  function waitForThePlayer() {
    return new Promise(function (plays) {
      const shown = notice();
      let held = false;
      const waiting = new AbortController();
      // The other tab closing hands the lock over: the button then plays
      // with it.
      navigator.locks
        .request(lockName, { signal: waiting.signal }, function () {
          held = true;
          shown.message.textContent = words.otherTabClosed;
          return holdForever();
        })
        .catch(function (error) {
          if (!waiting.signal.aborted) whenTaken(error);
        });
      shown.button.addEventListener("click", function () {
        shown.button.disabled = true;
        if (!held) {
          waiting.abort();
          navigator.locks.request(lockName, { steal: true }, holdForever).catch(whenTaken);
        }
        shown.box.remove();
        const status = document.getElementById("status");
        if (status) status.style.display = "";
        plays();
      });
    });
  }

  window.septetTabGuard = function () {
    if (!navigator.locks || typeof navigator.locks.request !== "function") return Promise.resolve();
    return new Promise(function (resolve) {
      navigator.locks
        .request(lockName, { ifAvailable: true }, function (lock) {
          resolve(!!lock);
          return lock ? holdForever() : null;
        })
        .catch(function (error) {
          if (error && error.name === "AbortError") return whenTaken(error);
          // A page whose origin may not take locks (a sandboxed frame)
          // plays rather than not at all.
          console.warn("septet: no tab lock: " + error);
          resolve(true);
        });
    }).then(function (free) {
      if (!free) return waitForThePlayer();
    });
  };
})();
