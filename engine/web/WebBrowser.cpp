#include "engine/web/WebBrowser.h"

#include <emscripten.h>

#include "engine/core/Context.h"

namespace engine {

namespace {

// 0 once the tab opened; 1 when the page has no window to open from; 2
// when the browser opened none. The features noopener and noreferrer
// would make window.open answer null even for a tab that opened, so the
// tab's opener is cut here instead.
EM_JS(int, septet_open_tab, (const char* url), {
    if (typeof globalThis.open !== "function") return 1;
    var tab = globalThis.open(UTF8ToString(url), "_blank");
    if (!tab) return 2;
    try {
        tab.opener = null;
    } catch (e) {
    }
    return 0;
});

EM_JS(int, septet_can_share, (), {
    return typeof navigator !== "undefined" && typeof navigator.share === "function" ? 1 : 0;
});

// The share sheet answers later, with no game state waiting on it. A
// sheet the browser refuses to open (no recent tap, say) leaves the text
// on the clipboard instead; the page's console says which.
EM_JS(void, septet_share, (const char* text), {
    var value = UTF8ToString(text);
    navigator.share({text: value}).catch(function(e) {
        if (e && e.name === "AbortError") return;
        console.warn("Share refused, copying the text instead: " + (e && e.name ? e.name + ": " + e.message : e));
        if (navigator.clipboard) navigator.clipboard.writeText(value).catch(function() {});
    });
});

EM_JS(int, septet_prefers_reduced_motion, (), {
    if (typeof globalThis.matchMedia !== "function") return 0;
    return globalThis.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

EM_JS(int, septet_prefers_more_contrast, (), {
    if (typeof globalThis.matchMedia !== "function") return 0;
    return globalThis.matchMedia("(prefers-contrast: more), (forced-colors: active)").matches ? 1 : 0;
});

EM_JS(void, septet_show_theme, (int high), {
    if (!globalThis.document || !document.documentElement) return;
    document.documentElement.setAttribute("data-theme", high ? "high-contrast" : "standard");
    // The browser's own bar takes the page's background.
    var bar = document.querySelector('meta[name="theme-color"]');
    var background = getComputedStyle(document.documentElement).getPropertyValue("--septet-background").trim();
    if (bar && background) bar.setAttribute("content", background);
});

// location.href without the query and the fragment.
EM_JS(int, septet_page_address, (char* out, int size), {
    var address = String(globalThis.location ? globalThis.location.href : "").replace(/[?#].*$/, "");
    stringToUTF8(address, out, size);
    return lengthBytesUTF8(address);
});

}  // namespace

std::string WebBrowser::pageAddress() const {
    std::string address(2048, '\0');
    const int size = septet_page_address(address.data(), static_cast<int>(address.size()));
    // An address too long to hold is not shared cut.
    if (size < 0 || size >= static_cast<int>(address.size())) return {};
    address.resize(static_cast<std::size_t>(size));
    return address;
}

bool WebBrowser::openTab(const std::string& url) {
    switch (septet_open_tab(url.c_str())) {
    case 0:
        return true;
    case 1:
        log().write(LogLevel::Warning, "No window to open \"" + url + "\" from");
        return false;
    default:
        log().write(LogLevel::Warning, "The browser did not open \"" + url + "\" (a pop-up blocker?)");
        return false;
    }
}

bool WebBrowser::share(const std::string& text) {
    if (!septet_can_share()) return false;
    septet_share(text.c_str());
    return true;
}

bool WebBrowser::prefersReducedMotion() const { return septet_prefers_reduced_motion() != 0; }

bool WebBrowser::prefersMoreContrast() const { return septet_prefers_more_contrast() != 0; }

void WebBrowser::showTheme(bool highContrast) { septet_show_theme(highContrast ? 1 : 0); }

}  // namespace engine
