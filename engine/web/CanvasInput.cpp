/*
 * Browser events become engine input in two stages. The listeners set up by install() push small
 * records onto a queue on Module and wake the page; pump() later drains that queue in order and
 * hands each record to PointerInput, with the display list for those that have a position. The
 * numeric event types and key codes are a contract between the JavaScript and the C++ half, so
 * both must change together. Leaving works through a flag shared by leave() and the history
 * listener.
 */
#include "engine/web/CanvasInput.h"

#include <emscripten.h>

#include <optional>
#include <string>

// Events queued by the page: {type, x, y, value, text}. Positions are in
// canvas pixels. Keys are sent as the engine's Key numbers.
EM_JS(void, septet_input_install, (), {
    if (Module.septetEvents) return;
    const events = Module.septetEvents = [];
    const canvas = Module["canvas"] || document.getElementById("canvas");
    const wake = function() { if (Module.septetWake) Module.septetWake(); };
    const queue = function(event) {
        events.push(event);
        // The event is queued before waking, so the woken frame finds it. The wake function is
        // looked up at the call, so it may be set after the listeners are installed.
        wake();
    };
    const at = function(e) {
        const box = canvas.getBoundingClientRect();
        // Scales page units to canvas pixels: on a canvas 800 pixels wide shown 400 wide with its
        // left edge at 10, clientX 110 gives 200. A box of zero size divides by 1 instead.
        return [(e.clientX - box.left) * canvas.width / (box.width || 1),
                (e.clientY - box.top) * canvas.height / (box.height || 1)];
    };
    let pointer = null;
    canvas.addEventListener("pointerdown", function(e) {
        if (!e.isPrimary || e.button !== 0) return;
        e.preventDefault();
        pointer = e.pointerId;
        // Capture keeps the pointer's events coming when it is dragged off the canvas. The browser
        // may throw here, and the press must still be queued.
        try { canvas.setPointerCapture(e.pointerId); } catch (error) {}
        const p = at(e);
        queue({type: 1, x: p[0], y: p[1], value: e.pointerType === "mouse" ? 0 : 1});
    });
    const up = function(e, cancelled) {
        // Only the pointer whose press was queued can release; clearing it below also drops a
        // second up or cancel for the same press.
        if (e.pointerId !== pointer) return;
        pointer = null;
        // A cancelled press is released at a point off the canvas, not where the finger last was.
        const p = cancelled ? [-1, -1] : at(e);
        queue({type: 2, x: p[0], y: p[1], value: e.pointerType === "mouse" ? 0 : 1});
    };
    canvas.addEventListener("pointerup", function(e) { up(e, false); });
    canvas.addEventListener("pointercancel", function(e) { up(e, true); });
    canvas.addEventListener("pointermove", function(e) {
        if (!e.isPrimary) return;
        const p = at(e);
        queue({type: 3, x: p[0], y: p[1], value: e.pointerType === "mouse" ? 0 : 1});
    });
    canvas.addEventListener("pointerleave", function(e) {
        // Browsers also send this event when a finger lifts, so it is taken from a mouse only.
        if (e.pointerType === "mouse") queue({type: 7, x: 0, y: 0, value: 0});
    });
    canvas.addEventListener("wheel", function(e) {
        e.preventDefault();
        const p = at(e);
        // A notch: 100 pixels, or 3 lines; positive turns it away from the user.
        const lines = e.deltaMode === 1 ? e.deltaY / 3 : e.deltaMode === 2 ? e.deltaY * 10 : e.deltaY / 100;
        // Browsers count scrolling down as positive, so the sign is flipped: a deltaY of 200
        // pixels is queued as -2.
        queue({type: 4, x: p[0], y: p[1], value: -lines});
    }, {"passive": false});
    canvas.addEventListener("contextmenu", function(e) { e.preventDefault(); });
    const keys = {"Escape": 0, "Backspace": 1, "Enter": 2, " ": 3, "ArrowLeft": 4, "ArrowRight": 5, "ArrowUp": 6, "ArrowDown": 7, "Tab": 8, "F2": 10, "F3": 11, "F4": 12};
    // An element of the page marked data-own-keys (the screen-reader
    // mirror's controls) moves and presses with these keys itself, or with
    // those the attribute names ("Tab"); the game still takes letters,
    // Backspace and Escape from it.
    const ownKeys = ["Enter", " ", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Tab"];
    const owned = function(e) {
        const owner = e.target && e.target.closest ? e.target.closest("[data-own-keys]") : null;
        // A key outside ownKeys still goes to the game, even if the attribute names it.
        if (!owner || ownKeys.indexOf(e.key) < 0) return false;
        const named = owner.getAttribute("data-own-keys");
        // An empty attribute claims the whole ownKeys list; with "Tab", Tab stays with the element
        // while Enter goes to the game.
        return !named || named.split(" ").indexOf(e.key) >= 0;
    };
    window.addEventListener("keydown", function(e) {
        // Key combinations with these modifiers are left to the browser and the system.
        if (e.ctrlKey || e.metaKey || e.altKey) return;
        if (owned(e)) return;
        // Shift+Tab has a number of its own, 9, which is why the table skips it.
        const key = e.key === "Tab" && e.shiftKey ? 9 : keys[e.key];
        let used = false;
        if (key !== undefined) {
            // A held key is marked by adding 16, so a repeating ArrowDown is 7 + 16 = 23. Key
            // numbers must therefore stay below 16.
            queue({type: 5, x: 0, y: 0, value: key + (e.repeat ? 16 : 0)});
            used = true;
        }
        // Counts code points, so "a" or an emoji of two UTF-16 units is typed text, while a name
        // such as "Enter" is not. A space is queued both as a key and as text.
        if (Array.from(e.key).length === 1) {
            queue({type: 6, x: 0, y: 0, value: 0, text: e.key});
            used = true;
        }
        // Keys the game has no use for, such as F5, keep their browser action.
        if (used) e.preventDefault();
    });
    // The back gesture.
    history.pushState({"septet": true}, "");
    window.addEventListener("popstate", function() {
        // The back() in leave() only takes off the page's own history entry and lands here; this
        // second one goes past the page itself.
        if (Module.septetLeaving) {
            history.back();
            return;
        }
        // Going back used up the entry, so a new one is needed for the next back gesture to be
        // caught.
        history.pushState({"septet": true}, "");
        queue({type: 5, x: 0, y: 0, value: 0});
    });
    window.addEventListener("resize", wake);
    window.addEventListener("orientationchange", wake);
});

// The next queued event's type (0 when none is left), its numbers in
// values and its text in text.
EM_JS(int, septet_input_next, (float* values, char* text, int size), {
    const e = Module.septetEvents && Module.septetEvents.shift();
    if (!e) return 0;
    HEAPF32[values >> 2] = e.x;
    HEAPF32[(values >> 2) + 1] = e.y;
    HEAPF32[(values >> 2) + 2] = e.value;
    stringToUTF8(e.text || "", text, size);
    return e.type;
});

EM_JS(void, septet_input_leave, (), {
    Module.septetLeaving = true;
    history.back();
});

namespace engine {

namespace {
// The order must match the type numbers queued in JavaScript, and NoEvent must stay 0, which is
// what an empty queue returns.
enum EventType { NoEvent, PointerDown, PointerUp, PointerMove, WheelTurn, KeyDown, TypedText, PointerLeft };
constexpr int repeated = 16;
EM_JS(void, septet_input_cursor, (int hand), {
    const canvas = Module["canvas"] || document.getElementById("canvas");
    if (canvas) canvas.style.cursor = hand ? "pointer" : "";
});

}  // namespace

void CanvasInput::install() { septet_input_install(); }

void CanvasInput::leave() { septet_input_leave(); }

bool CanvasInput::pump(const DisplayList& shown) {
    bool any = false;
    float values[3];
    char text[32];
    for (int type; (type = septet_input_next(values, text, sizeof text)) != NoEvent;) {
        const Vec2 at{values[0], values[1]};
        const bool touch = values[2] != 0.0f;
        switch (type) {
            // The call stands to the left of || so that it runs even when an earlier event already
            // set any.
            case PointerDown: any = pointer_.press(at, shown) || any; break;
            case PointerUp: any = pointer_.release(at, shown, touch) || any; break;
            case PointerMove: any = pointer_.move(at, shown, touch) || any; break;
            case WheelTurn: any = pointer_.wheel(at, values[2], shown) || any; break;
            case KeyDown: {
                const int code = static_cast<int>(values[2]);
                // Undoes the packing: 23 is key 7 with the repeat flag set, 7 is the same key
                // pressed afresh.
                any = pointer_.key(static_cast<Key>(code % repeated), code >= repeated) || any;
                break;
            }
            case TypedText:
                pointer_.text(text);
                any = true;
                break;
            case PointerLeft: pointer_.pointerLeft(); break;
            default: break;
        }
    }
    // A hand over what a click would press.
    if (pointer_.overButton() != handShown_) {
        // Compared once the queue is empty, so the page's cursor is touched only when the final
        // state differs from the one shown.
        handShown_ = pointer_.overButton();
        septet_input_cursor(handShown_ ? 1 : 0);
    }
    return any;
}

}  // namespace engine
