// One tab plays at a time: two tabs of the game would each write their own
// progress over the other's. The first tab takes a Web Lock and holds it
// for the page's life; a later tab finds it taken, tells the player so and
// does not start. It waits for the lock meanwhile, so that once the other
// tab closes its button starts the game here.
//
//   window.septetTabGuard() -> Promise<boolean>: true when this tab plays.
//
// A browser without Web Locks plays in every tab, as before.
(function () {
  "use strict";
  const lockName = "septet-game";

  // Keeps the lock until the page goes: the browser lets go of it then.
  function holdForever() {
    return new Promise(function () {});
  }

  function notice() {
    const box = document.createElement("div");
    box.id = "septet-tab-guard";
    box.setAttribute("role", "alert");
    box.style.cssText =
      "position:fixed;inset:0;display:flex;flex-direction:column;align-items:center;justify-content:center;" +
      "gap:1.2em;padding:0 1.5em;background:@PALETTE_BACKGROUND@;color:@PALETTE_INK@;font:18px sans-serif;text-align:center;z-index:10";
    const message = document.createElement("p");
    message.style.margin = "0";
    message.textContent = "Septet is open in another tab. Close it there to play here.";
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = "Try again";
    button.style.cssText = "font:inherit;padding:0.6em 1.4em;border-radius:0.6em;border:0;background:#456acc;color:#fff";
    button.addEventListener("click", function () {
      location.reload();
    });
    box.append(message, button);
    document.body.append(box);
    const status = document.getElementById("status");
    if (status) status.style.display = "none";
    return { box: box, message: message, button: button };
  }

  // Waits for the other tab to let go, then offers to play here. The lock
  // is kept until the reload, so no third tab takes it in between.
  function waitForTheOtherTab(shown) {
    navigator.locks
      .request(lockName, function () {
        shown.message.textContent = "The other tab of Septet has closed.";
        shown.button.textContent = "Play here";
        return holdForever();
      })
      .catch(function (error) {
        console.warn("septet: cannot wait for the other tab: " + error);
      });
  }

  window.septetTabGuard = function () {
    if (!navigator.locks || typeof navigator.locks.request !== "function") return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks
        .request(lockName, { ifAvailable: true }, function (lock) {
          if (!lock) {
            resolve(false);
            return null;
          }
          resolve(true);
          return holdForever();
        })
        .catch(function (error) {
          // A page whose origin may not take locks (a sandboxed frame)
          // plays rather than not at all.
          console.warn("septet: no tab lock: " + error);
          resolve(true);
        });
    }).then(function (plays) {
      if (!plays) waitForTheOtherTab(notice());
      return plays;
    });
  };
})();
