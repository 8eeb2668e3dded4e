// Starts the game in the page: asks the tab guard (where the site has one)
// whether this tab may play, registers the service worker (where there is
// one), then starts the module. A plain line says the game is loading
// until its first frame, and what went wrong if it cannot start.
(function () {
  "use strict";
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");

  function fail(message) {
    status.textContent = "The game could not start: " + message;
    status.className = "error";
    status.style.display = "";
  }

  window.addEventListener("septet-first-frame", function () {
    status.style.display = "none";
  });
  window.addEventListener("septet-error", function (event) {
    fail(event.detail);
  });

  async function start() {
    if (typeof window.septetTabGuard === "function") {
      if (!(await window.septetTabGuard())) return;
    }
    if ("serviceWorker" in navigator) {
      fetch("service-worker.js", { method: "HEAD" }).then(function (answer) {
        if (answer.ok) return navigator.serviceWorker.register("service-worker.js");
      }).catch(function (error) {
        console.warn("septet: no service worker: " + error);
      });
    }
    if (typeof window.createSeptet !== "function") {
      fail("septet.js did not load.");
      return;
    }
    await window.createSeptet({
      canvas: canvas,
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) { fail(String(what)); },
    });
  }

  start().catch(function (error) {
    fail(error && error.message ? error.message : String(error));
  });
})();
