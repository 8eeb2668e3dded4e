/*
 * Keeps the preferences in one localStorage item, read once at construction and written back whole
 * by flush(). known_ tells that the stored item may be overwritten: open() sets it when the item
 * was absent, read without faults, or was copied aside. Until then flush() writes nothing, and
 * changes live in memory only. pending_ marks changes that the browser does not hold yet.
 */
#include "engine/web/WebPreferenceStore.h"

#include "engine/core/Context.h"
#include "engine/services/PreferenceText.h"
#include "engine/web/LocalStorage.h"

namespace engine {

namespace {

std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    // At most three faults are spelled out: five give the first three and "; and 2 more".
    const std::size_t shown = faults.size() < 3 ? faults.size() : 3;
    for (std::size_t i = 0; i < shown; ++i) text += (i ? "; " : "") + faults[i];
    if (faults.size() > shown) text += "; and " + std::to_string(faults.size() - shown) + " more";
    return text;
}

}  // namespace

WebPreferenceStore::WebPreferenceStore(std::string item) : item_(std::move(item)) { open(); }

void WebPreferenceStore::open() {
    const LocalStorage::Item stored = LocalStorage::read(item_);
    if (!stored.error.empty()) {
        report(LogLevel::Error, "Preferences: cannot read the browser's storage (" + stored.error +
                                    "); keeping preferences in memory this session");
        // Returns with known_ unset, so that flush() cannot overwrite an item whose content was
        // never seen.
        return;
    }
    if (!stored.value) {
        known_ = true;
        return;
    }
    PreferenceText::Read read = PreferenceText::read(*stored.value);
    values_ = std::move(read.values);
    if (read.faults.empty()) {
        known_ = true;
        return;
    }
    const std::string aside = item_ + ".damaged";
    // The raw text is copied before known_ allows a save, because the next flush() replaces the
    // item with only the values that could be read.
    const std::string why = LocalStorage::write(aside, *stored.value);
    if (!why.empty()) {
        report(LogLevel::Error, "Preferences: the stored item " + item_ + " is damaged (" + joined(read.faults) +
                                    ") and cannot be set aside (" + why +
                                    "); read what it holds, keeping changes in memory this session");
        return;
    }
    known_ = true;
    report(LogLevel::Error, "Preferences: the stored item " + item_ + " is damaged (" + joined(read.faults) +
                                "); copied it to " + aside + " and kept the values that read well");
}

bool WebPreferenceStore::isSaving() const { return known_ && !pending_; }

void WebPreferenceStore::flush() {
    if (inGroup() || !known_ || !pending_) return;
    const std::string why = LocalStorage::write(item_, PreferenceText::write(values_));
    if (!why.empty()) {
        // The same reason is reported once, not at every attempt; a different one is reported
        // again.
        if (why != lastFailure_) {
            report(LogLevel::Error, "Preferences: the browser refused to save them (" + why +
                                        "); kept in memory, trying again at the next change");
        }
        lastFailure_ = why;
        // pending_ stays set, so the next flush() tries again with the values of that moment.
        return;
    }
    pending_ = false;
    // Only a save that follows a failure is announced, and clearing the reason lets a later
    // failure be reported anew.
    if (!lastFailure_.empty()) {
        report(LogLevel::Info, "Preferences: every change is saved again in the browser's storage");
        lastFailure_.clear();
    }
}

}  // namespace engine
