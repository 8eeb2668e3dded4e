// Starts the game in the page: loads the module while the tab guard (where
// the site has one) answers whether this tab may play, registers the
// service worker (where there is one), then runs the game. A plain line
// in the browser's language (words.js) says the game is loading, with the
// bytes come in so far, until its first frame, and what went wrong if it
// cannot start.
(function () {
  "use strict";
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");
  const words = window.septetWords || { failed: "The game could not start:" };

  function fail(message) {
    status.textContent = words.failed + " " + message;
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
    // The tab guard answers while the module loads; the game starts once
    // this tab plays.
    const plays = typeof window.septetTabGuard === "function" ? window.septetTabGuard() : Promise.resolve();
    if (typeof window.createSeptet !== "function") {
      fail("septet.js did not load.");
      return;
    }
    const options = {
      canvas: canvas,
      noInitialRun: true,
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) { fail(String(what)); },
      // The package's download: "Downloading data... (LOADED/TOTAL)".
      setStatus: function (text) {
        const counted = /\((\d+)\//.exec(text || "");
        if (counted && window.septetReceived) window.septetReceived("septet.data", Number(counted[1]));
      },
    };
    // The module index.html started compiling.
    if (window.septetCompiled) {
      options.instantiateWasm = function (imports, done) {
        window.septetCompiled.then(function (module) {
          return WebAssembly.instantiate(module, imports).then(function (instance) { done(instance, module); });
        }).catch(function (error) { fail("septet.wasm: " + error); });
        return {};
      };
    }
    const game = await window.createSeptet(options);
    game._septet_prepare();
    await plays;
    if ("serviceWorker" in navigator) {
      fetch("service-worker.js", { method: "HEAD" }).then(function (answer) {
        if (answer.ok) return navigator.serviceWorker.register("service-worker.js");
      }).catch(function (error) {
        console.warn("septet: no service worker: " + error);
      });
    }
    game.callMain([]);
  }

  start().catch(function (error) {
    fail(error && error.message ? error.message : String(error));
  });
})();
