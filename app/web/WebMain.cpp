// The game in a browser page: its data folder in the page's memory, its
// assets from the site's package, its preferences in the browser.

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "app/Launcher.h"
#include "app/web/WebGame.h"
#include "engine/web/BrowserServices.h"

namespace {
// Where the page's tests pass a path in and read a rectangle out.
char hookBuffer[1024];
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* septet_hook_buffer() { return hookBuffer; }

// The rectangle of the object at the path in hookBuffer, as four floats
// written over it; 0 when the object was not drawn as a pointer target.
extern "C" EMSCRIPTEN_KEEPALIVE int septet_hook_rect() {
    hookBuffer[sizeof hookBuffer - 1] = '\0';
    const auto rect = WebGame::shownRect(hookBuffer);
    if (!rect) return 0;
    const float values[4] = {rect->x, rect->y, rect->w, rect->h};
    std::memcpy(hookBuffer, values, sizeof values);
    return 1;
}

// The text shown by the object at the path in hookBuffer, written over
// it; 0 when the object has no text.
extern "C" EMSCRIPTEN_KEEPALIVE int septet_hook_text() {
    hookBuffer[sizeof hookBuffer - 1] = '\0';
    const auto text = WebGame::shownText(hookBuffer);
    if (!text) return 0;
    const std::size_t length = std::min(text->size(), sizeof hookBuffer - 1);
    std::memcpy(hookBuffer, text->data(), length);
    hookBuffer[length] = '\0';
    return 1;
}

// The buttons of the last frame, a line each: path, then their drawn
// rectangle and the area a tap takes, in canvas pixels, tab-separated.
extern "C" EMSCRIPTEN_KEEPALIVE const char* septet_hook_buttons() {
    static std::string lines;
    lines = WebGame::shownButtons();
    return lines.c_str();
}

// The path of what a tap at a canvas pixel would press; "" for nothing.
extern "C" EMSCRIPTEN_KEEPALIVE const char* septet_hook_target(float x, float y) {
    static std::string path;
    path = WebGame::targetAt(x, y);
    return path.c_str();
}

// window.septetDebug, for the page's tests: an object's rectangle on the
// page in CSS pixels and its text by its path, the buttons shown and what
// a tap at a point would press, the heap's size and the number of frames
// run.
EM_JS(void, septet_install_hooks, (), {
    window["septetDebug"] = {
        "rect": function(path) {
            const buffer = Module["_septet_hook_buffer"]();
            stringToUTF8(path, buffer, 1024);
            if (!Module["_septet_hook_rect"]()) return null;
            const canvas = Module.septetCanvas.canvas;
            const box = canvas.getBoundingClientRect();
            const sx = box.width / canvas.width;
            const sy = box.height / canvas.height;
            const f = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + 4);
            return {"x": box.left + f[0] * sx, "y": box.top + f[1] * sy, "width": f[2] * sx, "height": f[3] * sy};
        },
        "text": function(path) {
            const buffer = Module["_septet_hook_buffer"]();
            stringToUTF8(path, buffer, 1024);
            return Module["_septet_hook_text"]() ? UTF8ToString(buffer) : null;
        },
        "buttons": function() {
            const canvas = Module.septetCanvas.canvas;
            const box = canvas.getBoundingClientRect();
            const s = box.width / canvas.width;
            const lines = UTF8ToString(Module["_septet_hook_buttons"]()).split("\n").filter(Boolean);
            return lines.map(function(line) {
                const f = line.split("\t");
                const n = f.slice(1).map(Number);
                const css = function(i) {
                    return {"x": box.left + n[i] * s, "y": box.top + n[i + 1] * s, "width": n[i + 2] * s, "height": n[i + 3] * s};
                };
                return {"path": f[0], "drawn": css(0), "reach": css(4)};
            });
        },
        "tapTarget": function(x, y) {
            const canvas = Module.septetCanvas.canvas;
            const box = canvas.getBoundingClientRect();
            const s = canvas.width / box.width;
            return UTF8ToString(Module["_septet_hook_target"]((x - box.left) * s, (y - box.top) * s)) || null;
        },
        "heapBytes": function() { return HEAPU8.length; },
        "framesRun": function() { return Module.septetFramesRun || 0; }
    };
});

EM_JS(void, septet_report_failure, (const char* message), {
    window.dispatchEvent(new CustomEvent("septet-error", {"detail": UTF8ToString(message)}));
});

namespace {
// Where the page's package puts the assets.
constexpr const char* assetFolder = "/assets";
}  // namespace

// The page calls this once the module is loaded, while the tab guard
// answers: the browser loads the typefaces and decodes the pictures
// meanwhile.
extern "C" EMSCRIPTEN_KEEPALIVE void septet_prepare() { WebGame::prepare(assetFolder); }

int main() {
    EM_ASM({ performance.mark("septet-main"); });
    LaunchOptions launch;
    launch.dataDir = "/data";
    launch.assetDir = assetFolder;
    launch.preferenceStore = engine::browserPreferenceStore;
    // The page has no ad network, and shows no stand-in ads.
    launch.ads = false;
    septet_install_hooks();
    try {
        if (WebGame::start(launch)) return 0;
        septet_report_failure("The game could not start.");
    } catch (const std::exception& e) {
        septet_report_failure(e.what());
    }
    return 1;
}
