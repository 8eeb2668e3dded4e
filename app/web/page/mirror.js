// The game for screen readers: the canvas is one picture to them, so the
// topmost open layer of the game (the screen, or the dialog, card or menu
// over it) is kept here as real controls, visually hidden beside the
// canvas. The game hands over its tree whenever it changes, with what it
// said meanwhile (verdicts, toasts, the board's letters), which a live
// region announces.
//
//   buttons    a <button> each, named by the label the game reads out,
//              aria-disabled when it cannot be pressed; a click (Enter,
//              Space) presses the game's control, focusing one focuses it
//   texts      paragraphs
//   live texts a status named by its label (the word being typed)
//   lists      a list per group, named by its heading (words by length)
//   groups     a named group of controls (the board's letters)
//
// A dialog is a modal dialog named by its first text: Tab and Shift+Tab go
// round inside it and Escape is the game's back. A letter typed on a
// control is the game's too, and takes the focus to the word field, where
// Enter answers and Backspace erases. Once the player uses the
// mirror, a new screen or dialog takes the focus to the control the game
// starts on, and a closed dialog gives it back to the one that opened it.
(function () {
  "use strict";
  let game = null;
  let root = null;
  let layer = null;
  let said = null;
  let scope = null;
  let inUse = false;
  let pending = null;

  // Hidden from the eye, not from a screen reader.
  const hidden = "position:fixed;left:0;top:0;width:1px;height:1px;margin:-1px;padding:0;border:0;" +
    "overflow:hidden;clip-path:inset(50%);white-space:nowrap";

  function build() {
    root = document.createElement("div");
    root.style.cssText = hidden;
    root.id = "mirror";
    layer = document.createElement("div");
    said = document.createElement("div");
    said.setAttribute("role", "status");
    said.setAttribute("aria-live", "assertive");
    said.setAttribute("aria-atomic", "true");
    root.append(layer, said);
    document.body.insertBefore(root, document.body.firstChild);
    root.addEventListener("focusin", function (event) {
      inUse = true;
      const id = event.target.dataset && event.target.dataset.id;
      if (id && game) game.septetMirrorFocus(id);
    });
    root.addEventListener("click", function (event) {
      const button = event.target.closest("button[data-id]");
      if (!button) return;
      inUse = true;
      if (button.getAttribute("aria-disabled") !== "true" && game) game.septetMirrorPress(button.dataset.id);
    });
    root.addEventListener("keydown", trapTab);
    root.addEventListener("keydown", typeIntoField);
    // A pointer on the canvas is a player who sees it: the focus leaves the
    // mirror and stays put, so that Enter and Tab are the game's again.
    const canvas = document.getElementById("canvas");
    if (canvas) {
      canvas.addEventListener("pointerdown", function () {
        inUse = false;
        if (root.contains(document.activeElement)) document.activeElement.blur();
      });
    }
  }

  // Tab and Shift+Tab go round a dialog's controls.
  function trapTab(event) {
    if (event.key !== "Tab" || layer.getAttribute("role") !== "dialog") return;
    const controls = Array.from(layer.querySelectorAll("button"));
    if (!controls.length) return;
    const first = controls[0];
    const last = controls[controls.length - 1];
    if (event.shiftKey && document.activeElement === first) {
      last.focus();
      event.preventDefault();
    } else if (!event.shiftKey && document.activeElement === last) {
      first.focus();
      event.preventDefault();
    }
  }

  // A letter typed on a control goes to the game, and the focus to the
  // word it makes, so that Enter answers it.
  function typeIntoField(event) {
    if (event.ctrlKey || event.metaKey || event.altKey || Array.from(event.key).length !== 1 || event.key === " ") return;
    if (!event.target.closest("button")) return;
    const field = layer.querySelector("[data-role=live]");
    if (field) field.focus();
  }

  function keyOf(item, index) {
    return item.role + ":" + (item.id || index);
  }

  // The element for an item: the one it had, brought up to date, or a new one.
  function element(item, old) {
    switch (item.role) {
      case "button": {
        const button = old || Object.assign(document.createElement("button"), { type: "button" });
        button.setAttribute("data-own-keys", "");
        button.dataset.id = item.id;
        if (button.textContent !== item.label) button.textContent = item.label;
        if (item.disabled) button.setAttribute("aria-disabled", "true");
        else button.removeAttribute("aria-disabled");
        return button;
      }
      case "live": {
        const status = old || document.createElement("div");
        status.setAttribute("role", "status");
        status.setAttribute("aria-label", item.label);
        // Typing lands here; Enter and Backspace are then the game's.
        status.tabIndex = -1;
        status.setAttribute("data-own-keys", "Tab");
        if (status.textContent !== item.text) status.textContent = item.text;
        return status;
      }
      case "list": {
        const section = old || document.createElement("section");
        section.setAttribute("aria-label", item.label);
        const shape = JSON.stringify(item.groups);
        if (section.dataset.shape !== shape) {
          section.dataset.shape = shape;
          const nodes = [Object.assign(document.createElement("h2"), { textContent: item.label })];
          for (const group of item.groups) {
            nodes.push(Object.assign(document.createElement("h3"), { textContent: group.heading }));
            const list = document.createElement("ul");
            list.setAttribute("aria-label", group.heading);
            for (const word of group.items) list.append(Object.assign(document.createElement("li"), { textContent: word }));
            nodes.push(list);
          }
          section.replaceChildren(...nodes);
        }
        return section;
      }
      case "group": {
        const group = old || document.createElement("div");
        group.setAttribute("role", "group");
        group.setAttribute("aria-label", item.label);
        place(group, item.items);
        return group;
      }
      default: {
        const paragraph = old || document.createElement("p");
        if (paragraph.textContent !== item.text) paragraph.textContent = item.text;
        return paragraph;
      }
    }
  }

  // Puts the items' elements in the container in order, keeping the ones
  // it has (and the focus on one of them) where they can stay.
  function place(container, items) {
    const old = new Map();
    for (const child of Array.from(container.children)) old.set(child.dataset.key, child);
    const wanted = items.map(function (item, index) {
      const key = keyOf(item, index);
      const node = element(item, old.get(key) && old.get(key).dataset.role === item.role ? old.get(key) : null);
      node.dataset.key = key;
      node.dataset.role = item.role;
      old.delete(key);
      return node;
    });
    for (const gone of old.values()) gone.remove();
    wanted.forEach(function (node, index) {
      if (container.children[index] !== node) container.insertBefore(node, container.children[index] || null);
    });
  }

  function show(tree) {
    if (tree.lang) root.lang = tree.lang;
    const dialog = tree.kind === "dialog";
    if (dialog) {
      layer.setAttribute("role", "dialog");
      layer.setAttribute("aria-modal", "true");
      layer.setAttribute("aria-label", tree.title || "");
    } else {
      layer.removeAttribute("role");
      layer.removeAttribute("aria-modal");
      layer.removeAttribute("aria-label");
    }
    const newScope = tree.scope !== scope;
    // Another screen or layer: nothing of the last one stays.
    if (newScope) layer.replaceChildren();
    place(layer, tree.items);
    scope = tree.scope;
    const focusLeft = !root.contains(document.activeElement) || document.activeElement === root;
    if (inUse && (newScope || focusLeft)) {
      const buttons = Array.from(layer.querySelectorAll("button"));
      const start = tree.focused || findFocused(tree.items);
      const target = buttons.find(function (b) { return b.dataset.id === start; }) || buttons[0];
      if (target && document.activeElement !== target) target.focus();
    }
  }

  function findFocused(items) {
    for (const item of items) {
      if (item.role === "button" && item.focused) return item.id;
      if (item.role === "group") {
        const inside = findFocused(item.items);
        if (inside) return inside;
      }
    }
    return null;
  }

  // A new text replaces the last one, so that the same verdict twice is
  // announced twice.
  function announce(texts) {
    if (!texts.length) return;
    said.textContent = "";
    const text = texts.join(". ");
    clearTimeout(pending);
    pending = setTimeout(function () { said.textContent = text; }, 50);
  }

  window.septetMirror = {
    attach: function (module) {
      game = module;
    },
    update: function (json) {
      if (!root) build();
      const change = JSON.parse(json);
      if (change.tree) show(change.tree);
      announce(change.said || []);
    },
  };
})();
