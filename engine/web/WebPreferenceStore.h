#pragma once

#include <string>

#include "engine/services/CachedPreferenceStore.h"

namespace engine {

// The preference store of the browser build, in the page's localStorage.
//
// The whole store is one item, every value in PreferenceText's form, and
// each change (or group of changes) writes that item again before the
// setter returns. localStorage is synchronous and sets one item at a time
// or not at all, so a group, a deleteAll and a single change alike reach
// storage whole or not at all, and there is nothing to repair at open: no
// journal to replay, no item of one change without its partner. The cost
// is the whole text on every write; the game's store is a few kilobytes,
// and writes come with the player's moves, not with frames. setItem hands
// the item to the browser before it returns, so a tab closed right after
// a change keeps it (the browser writes it to disk moments later, which
// only a crash of the whole browser can cut short). The page holds a lock
// so that a second tab never writes beside it (tab-guard.js).
//
// A write the browser refuses (a full quota, storage turned off) keeps
// the change in memory, is reported to the engine log and tried again with
// the next change; isSaving() is false meanwhile. A stored item that is
// not of the form, or has lines that are not, is copied aside to
// "NAME.damaged" and reported; the values that read well are kept. When
// the item cannot be read, or a damaged one cannot be set aside, nothing
// is ever written over it: the store plays on in memory.
class WebPreferenceStore : public CachedPreferenceStore {
public:
    explicit WebPreferenceStore(std::string item = "septet.prefs");

    bool isSaving() const override;

protected:
    void recordChange(std::string_view, std::optional<Value>) override { pending_ = true; }
    void recordDeleteAll() override { pending_ = true; }
    void flush() override;

private:
    void open();

    std::string item_;
    // Changes that storage does not hold yet.
    bool pending_ = false;
    // The stored item was read (or there is none): only then may it be
    // written over.
    bool known_ = false;
    // The browser's reason for the last refused write, "" once one succeeds.
    std::string lastFailure_;
};

}  // namespace engine
