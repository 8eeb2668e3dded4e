/*
 * Decides whether a screen may open now and, if not, keeps its name until the dictionary arrives.
 * allows starts the fetch and hands the scene to the notice object, whose refresh then runs on
 * each update, polls DictionaryFetch and brings the panel up to date. An empty scene_ means that
 * nothing is held, and both refresh and retry go by it.
 */
#include "game/Scripts/DictionaryGate.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BDD/DictionaryFetch.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

bool screenNeedsDictionary(std::string_view scene) {
    return std::find(DictionaryGate::screens.begin(), DictionaryGate::screens.end(), scene) !=
           DictionaryGate::screens.end();
}

// "42%", or the bytes so far when the whole size is unknown.
std::string receivedText(const engine::AssetFetcher::Progress& progress) {
    // Tested before the total, so a fetch that has received nothing shows "0%" and not "0.0 MB".
    if (progress.received == 0) return "0%";
    if (progress.total > 0) {
        // Half the total is added to round to the nearest: 2 of 3 bytes give (200 + 1) / 3 = 67.
        // The cap holds if more bytes arrive than the total announced.
        const std::uint64_t percent = std::min<std::uint64_t>(100, (progress.received * 100 + progress.total / 2) / progress.total);
        return std::to_string(percent) + "%";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(progress.received) / 1e6);
    return text;
}

void showNoticeText(engine::Text* text, const std::string& value) {
    // refresh comes here every frame, so the text is set only when it changes.
    if (text && text->text() != value) text->setText(value);
}

void showNoticePart(engine::Object* object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
}

}  // namespace

// Null when no notice exists and make is false, or when the template cannot be instantiated;
// callers must test for it.
DictionaryGate* DictionaryGate::notice(bool make) {
    engine::World& world = engine::world();
    if (engine::Object* found = world.findPath(templateName)) return found->getComponent<DictionaryGate>();
    if (!make) return nullptr;
    engine::Object* made = world.instantiate(templateName);
    if (!made) return nullptr;
    world.keepAlive(*made);
    return made->getComponent<DictionaryGate>();
}

bool DictionaryGate::allows(std::string_view scene) {
    const std::string lang = Idioma::getIdioma();
    if (!screenNeedsDictionary(scene) || DictionaryFetch::isReady(lang)) {
        // Drops a screen held earlier, which would otherwise open later over the one allowed now.
        if (DictionaryGate* gate = notice(false)) gate->close();
        return true;
    }
    DictionaryGate* gate = notice(true);
    if (!gate) {
        // Without its notice the screen opens at once; its queries report
        // the missing dictionary as they would any unreadable one.
        engine::log().write(engine::LogLevel::Error, "No dictionary notice: the screen opens without its dictionary");
        return true;
    }
    DictionaryFetch::request(lang);
    // hold refreshes at once, so the notice does not wait for the next update to appear.
    gate->hold(scene, lang);
    return false;
}

void DictionaryGate::hold(std::string_view scene, std::string lang) {
    scene_ = std::string(scene);
    lang_ = std::move(lang);
    refresh();
}

void DictionaryGate::retry() {
    if (scene_.empty()) return;
    // Asks for the language stored when the screen was held, even if the current one has changed
    // since.
    DictionaryFetch::request(lang_);
    refresh();
}

void DictionaryGate::close() {
    // Only the held screen is dropped; the fetch is not cancelled here.
    scene_.clear();
    refresh();
}

void DictionaryGate::refresh() {
    if (scene_.empty()) {
        showNoticePart(panel.get(), false);
        return;
    }
    const DictionaryFetch::Status status = DictionaryFetch::status(lang_);
    if (status.phase == DictionaryFetch::Phase::Ready) {
        // Copied because close clears scene_. Clearing it before the load also keeps the next
        // update from loading the scene again.
        const std::string scene = scene_;
        close();
        engine::world().loadScene(scene);
        return;
    }
    const bool failed = status.phase == DictionaryFetch::Phase::Failed;
    showNoticePart(panel.get(), true);
    showNoticeText(label.get(), Idioma::getText(failed ? failedTag : loadingTag));
    showNoticePart(barRow.get(), !failed);
    showNoticeText(amount.get(), failed ? "" : receivedText(status.progress));
    if (engine::Image* fill = bar.get()) {
        const auto& p = status.progress;
        // An unknown total is 0 and must not be divided by; the bar then stays empty while the
        // amount counts in MB.
        fill->setFillAmount(p.total > 0 ? static_cast<float>(p.received) / static_cast<float>(p.total) : 0.0f);
    }
    showNoticePart(buttonRetry.get(), failed);
}
