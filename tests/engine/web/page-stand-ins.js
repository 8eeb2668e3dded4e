// What the browser backend reaches in a page, standing in under node for
// the engine's tests: localStorage with a quota the tests set and a switch
// that turns storage off, the window's events, and a WebAudio context that
// records what it is asked to play. Tests drive it through
// globalThis.septetPage.
(function() {
  "use strict";
  const page = {
    items: new Map(),
    // Characters of keys and values together that storage takes; null: no limit.
    quota: null,
    // True: every storage call throws, as in a browser with storage off.
    storageOff: false,
    writes: 0,
    listeners: new Map(),
    contexts: [],
    // Tabs opened with their features, texts shared and copied.
    opened: [],
    shared: [],
    copied: [],
    // Whether the browser has a share sheet, and whether it blocks new tabs.
    canShare: true,
    blocksTabs: false,
    reset() {
      this.items.clear();
      this.quota = null;
      this.storageOff = false;
      this.writes = 0;
      this.listeners.clear();
      this.contexts = [];
      this.opened = [];
      this.shared = [];
      this.copied = [];
      this.canShare = true;
      this.blocksTabs = false;
    },
    used(except) {
      // No destructuring: emscripten's optimizer of this version drops it.
      let total = 0;
      this.items.forEach((value, key) => {
        if (key !== except) total += key.length + value.length;
      });
      return total;
    },
    dispatch(type) {
      for (const listener of this.listeners.get(type) || []) listener({type});
    },
  };

  function refuse(name, message) {
    const error = new Error(message);
    error.name = name;
    return error;
  }
  function check() {
    if (page.storageOff) throw refuse("SecurityError", "The operation is insecure.");
  }

  globalThis.localStorage = {
    getItem(key) {
      check();
      key = String(key);
      return page.items.has(key) ? page.items.get(key) : null;
    },
    setItem(key, value) {
      check();
      key = String(key);
      value = String(value);
      if (page.quota !== null && page.used(key) + key.length + value.length > page.quota)
        throw refuse("QuotaExceededError", "Setting the value of '" + key + "' exceeded the quota.");
      page.items.set(key, value);
      page.writes++;
    },
    removeItem(key) {
      check();
      page.items.delete(String(key));
    },
    clear() {
      check();
      page.items.clear();
    },
    get length() {
      check();
      return page.items.size;
    },
  };

  globalThis.addEventListener = (type, listener) => {
    if (!page.listeners.has(type)) page.listeners.set(type, []);
    page.listeners.get(type).push(listener);
  };
  globalThis.removeEventListener = (type, listener) => {
    page.listeners.set(type, (page.listeners.get(type) || []).filter((l) => l !== listener));
  };

  // Each tab opened is kept with its features and the window handed back.
  globalThis.open = (url, target, features) => {
    if (page.blocksTabs) return null;
    const tab = { opener: globalThis };
    page.opened.push([url, target, features, tab]);
    return tab;
  };
  const navigatorStandIn = {
    clipboard: {
      writeText(text) {
        page.copied.push(text);
        return Promise.resolve();
      },
    },
    get share() {
      if (!page.canShare) return undefined;
      return (data) => {
        page.shared.push(data.text);
        return Promise.resolve();
      };
    },
  };
  Object.defineProperty(globalThis, "navigator", {value: navigatorStandIn, configurable: true, writable: true});

  class FakeBuffer {
    constructor(channels, length, sampleRate) {
      this.numberOfChannels = channels;
      this.length = length;
      this.sampleRate = sampleRate;
      this.planes = [];
      for (let c = 0; c < channels; c++) this.planes.push(new Float32Array(length));
    }
    copyToChannel(source, channel) {
      this.planes[channel].set(source);
    }
    getChannelData(channel) {
      return this.planes[channel];
    }
  }
  class FakeContext {
    constructor() {
      // A context made without the player's gesture starts suspended.
      this.state = "suspended";
      this.buffers = [];
      this.sources = [];
      this.destination = {};
      page.contexts.push(this);
    }
    resume() {
      this.state = "running";
      return Promise.resolve();
    }
    suspend() {
      this.state = "suspended";
      return Promise.resolve();
    }
    createBuffer(channels, length, sampleRate) {
      const buffer = new FakeBuffer(channels, length, sampleRate);
      this.buffers.push(buffer);
      return buffer;
    }
    createBufferSource() {
      const source = {
        buffer: null,
        started: false,
        stopped: false,
        connect(target) {
          this.target = target;
        },
        start() {
          this.started = true;
        },
        stop() {
          this.stopped = true;
        },
      };
      this.sources.push(source);
      return source;
    }
  }
  globalThis.AudioContext = FakeContext;
  globalThis.septetPage = page;
})();
