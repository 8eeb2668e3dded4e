/*
 * Keeps a text scale in the preferences and passes it to the screen.
 */
#include "library/Scripts/TextSizeSetting.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Context.h"

int TextSizeSetting::percent() {
    const int stored = engine::prefs().getInt(key, sizes[0]);
    return std::find(std::begin(sizes), std::end(sizes), stored) != std::end(sizes) ? stored : sizes[0];
}

// apply() reads the value back through percent(), so storing 110 would draw the texts at 100.
void TextSizeSetting::setPercent(int percent) {
    engine::prefs().setInt(key, percent);
    apply();
}

void TextSizeSetting::apply() {
    engine::ctx().screen().setTextScale(static_cast<float>(percent()) / 100.0f);
    engine::world().markChanged();
}
