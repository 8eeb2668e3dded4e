#include "engine/web/WebFonts.h"

#include <emscripten.h>

#include <string>

#include "engine/core/Context.h"

// A face the page started loading before the game (window.septetFontFaces,
// a promise of a loaded FontFace by URL) is taken when it is of this family.
EM_JS(void, septet_fonts_load, (const char* regular, const char* bold), {
    const family = "SeptetDejaVuSans";
    Module.septetFontFamily = family + ", sans-serif";
    const state = Module.septetFonts = {pending: 2, failed: []};
    const started = window["septetFontFaces"] || {};
    [[UTF8ToString(regular), "normal"], [UTF8ToString(bold), "bold"]].forEach(function(font) {
        const load = function() { return new FontFace(family, "url(" + font[0] + ")", {"weight": font[1]}).load(); };
        const early = started[font[0]];
        const loading = early ? early.then(function(face) { return face["family"] === family ? face : load(); }, load) : load();
        loading.then(function(loaded) { document["fonts"].add(loaded); },
                     function(error) { state.failed.push(font[0] + ": " + error); })
            .then(function() {
                state.pending--;
                if (Module.septetWake) Module.septetWake();
            });
    });
});

// 0 while loading; then the number of failures plus one, their messages
// written to out.
EM_JS(int, septet_fonts_state, (char* out, int size), {
    const state = Module.septetFonts;
    if (!state || state.pending > 0) return 0;
    stringToUTF8(state.failed.join("; "), out, size);
    return state.failed.length + 1;
});

namespace engine {

namespace {
bool settled_ = false;
}

void WebFonts::load() { septet_fonts_load(regularUrl, boldUrl); }

bool WebFonts::settled() {
    if (settled_) return true;
    char failures[512] = {};
    const int state = septet_fonts_state(failures, sizeof failures);
    if (state == 0) return false;
    settled_ = true;
    if (state > 1 && hasContext())
        log().write(LogLevel::Error, std::string("The game's typeface did not load, text is set in another: ") + failures);
    return true;
}

}  // namespace engine
