#pragma once

#include "engine/services/PreferenceStore.h"

namespace engine {

// Makes the changes of one event a single write of the preference store:
// every change made while the group lives is written when it ends.
class PreferenceGroup {
public:
    explicit PreferenceGroup(PreferenceStore& store) : store_(store) { store_.beginGroup(); }
    ~PreferenceGroup() { store_.endGroup(); }
    PreferenceGroup(const PreferenceGroup&) = delete;
    PreferenceGroup& operator=(const PreferenceGroup&) = delete;

private:
    PreferenceStore& store_;
};

}  // namespace engine
