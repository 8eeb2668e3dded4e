/*
 * Answers clipboard reads at once from a string kept on the page's side. The constructor empties
 * that string and installs a focus listener that refreshes it; setText() replaces it and passes
 * the text on to the browser.
 */
#include "engine/web/WebClipboard.h"

#include <emscripten.h>

#include <string>

namespace engine {

namespace {

// The copy lives on the JavaScript side, where the focus handler updates
// it.
EM_JS(void, septet_clipboard_watch, (), {
    Module.septetClipboardText = "";
    if (typeof globalThis.addEventListener !== "function" || typeof navigator === "undefined" ||
        !navigator.clipboard || !navigator.permissions)
        return;
    globalThis.addEventListener("focus", function() {
        // Asks for the state first, because readText() itself could bring up a prompt. A browser
        // that rejects the query leaves the copy as it was.
        navigator.permissions.query({name: "clipboard-read"}).then(function(status) {
            if (status.state !== "granted") return;
            return navigator.clipboard.readText().then(function(text) { Module.septetClipboardText = text; });
        }).catch(function() {});
    });
});

// The copy is set before the browser is asked, so text() returns the new text even when the write
// is refused.
EM_JS(void, septet_clipboard_set, (const char* text), {
    var value = UTF8ToString(text);
    Module.septetClipboardText = value;
    if (typeof navigator === "undefined" || !navigator.clipboard) {
        console.warn("Copy refused: this browser has no clipboard access");
        return;
    }
    navigator.clipboard.writeText(value).catch(function(e) {
        console.warn("Copy refused: " + (e && e.name ? e.name + ": " + e.message : e));
    });
});

EM_JS(int, septet_clipboard_size, (), { return lengthBytesUTF8(Module.septetClipboardText || ""); });

EM_JS(void, septet_clipboard_copy, (char* out, int size), {
    stringToUTF8(Module.septetClipboardText || "", out, size);
});

}  // namespace

WebClipboard::WebClipboard() { septet_clipboard_watch(); }

void WebClipboard::setText(std::string_view text) { septet_clipboard_set(std::string(text).c_str()); }

std::string WebClipboard::text() const {
    const int size = septet_clipboard_size();
    // One byte more for the zero stringToUTF8 writes: "né" takes 3 bytes, so 4 are passed and the
    // text is cut back to 3.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    septet_clipboard_copy(text.data(), size + 1);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

}  // namespace engine
