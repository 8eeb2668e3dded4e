/*
 * Counts presses and times them from the first of the series. With 2 presses wanted and a delay of
 * 0.5, presses at 10.0 and 10.3 fire the event, while 10.0 and 10.7 do not.
 */
#include "library/Scripts/DoubleClick.h"

#include "engine/core/Context.h"

namespace {
// A series older than this is dropped, whatever clickdelay says.
constexpr float kSeriesTimeout = 1.0f;
}  // namespace

void DoubleClick::onPointerDown() {
    const float now = static_cast<float>(engine::time().time());
    clicked += 1.0f;
    if (clicked == 1.0f) clicktime = now;
    const float elapsed = now - clicktime;
    const float wanted = static_cast<float>(numeberOfClicks);
    if (clicked >= wanted && elapsed < clickdelay) {
        clicked = 0.0f;
        clicktime = 0.0f;
        onDoubleClick.invoke();
        return;
    }
    // The press that ends a stale series is dropped with it; the next one starts a new series.
    if (clicked >= wanted + 1.0f || elapsed > kSeriesTimeout) clicked = 0.0f;
}
