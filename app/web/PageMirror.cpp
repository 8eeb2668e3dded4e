#include "app/web/PageMirror.h"

#include <emscripten.h>

#include "engine/core/World.h"
#include "engine/web/FrameScheduler.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SpokenMode.h"

namespace {
// The one mirror of the page.
PageMirror* installed = nullptr;
// Where the page writes the id it asks about.
char idBuffer[1024];
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* septet_mirror_buffer() { return idBuffer; }

// The id in the buffer: pressed (1) or focused (0) in the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void septet_mirror_ask(int press) {
    idBuffer[sizeof idBuffer - 1] = '\0';
    if (installed) installed->ask(press != 0, idBuffer);
}

// Module.septetMirrorPress(id) and septetMirrorFocus(id) for the page;
// the page's window.septetMirror takes the updates.
EM_JS(void, septet_mirror_install, (), {
    const ask = function(id, press) {
        const buffer = Module["_septet_mirror_buffer"]();
        stringToUTF8(String(id), buffer, 1024);
        Module["_septet_mirror_ask"](press ? 1 : 0);
    };
    Module["septetMirrorPress"] = function(id) { ask(id, true); };
    Module["septetMirrorFocus"] = function(id) { ask(id, false); };
    if (window["septetMirror"]) window["septetMirror"]["attach"](Module);
});

EM_JS(void, septet_mirror_update, (const char* json), {
    if (window["septetMirror"]) window["septetMirror"]["update"](UTF8ToString(json));
});

void PageMirror::install() {
    installed = this;
    SpokenMode::listen([this](const std::string& text) { mirror_.said(text); });
    septet_mirror_install();
}

void PageMirror::ask(bool press, std::string id) {
    asked_.emplace_back(press, std::move(id));
    engine::FrameScheduler::wake();
}

void PageMirror::apply(engine::World& world) {
    while (!asked_.empty()) {
        auto [press, id] = std::move(asked_.front());
        asked_.pop_front();
        if (press)
            engine::ReaderMirror::press(world, id);
        else
            engine::ReaderMirror::focus(world, id);
    }
}

void PageMirror::publish(engine::World& world) {
    // A screen reader reads the texts in their own language's voice.
    mirror_.language = Idioma::getIdioma();
    if (const auto changed = mirror_.take(world)) septet_mirror_update(changed->c_str());
}
