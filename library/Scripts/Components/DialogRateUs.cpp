/*
 * Counts the starts of the component in the stored preferences and, when the count, the age of the
 * first start and DialogNotification::shaMostrat allow it, shows the dialog and wires its two
 * buttons. The count is saved before those conditions are tested, so a start that shows nothing
 * still counts. Showing the dialog sets the same shared flag, which also keeps a second prompt
 * away.
 */
#include "library/Scripts/Components/DialogRateUs.h"

#include <algorithm>
#include <limits>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "library/Scripts/Components/DialogNotification.h"
#include "library/Scripts/Util.h"

std::int64_t DialogRateUs::GetCurrentUnixTimestampMillis() { return engine::ctx().wallClock().unixSeconds(); }

bool DialogRateUs::isDue(float firstLaunch, std::int64_t now) {
    // Two days are 172800 seconds. Present-day timestamps lie between 2^30 and 2^31, where
    // neighbouring floats are 128 apart, so the prompt can come due a minute or so off the exact
    // moment.
    const float until = firstLaunch + static_cast<float>(DAYS_UNTIL_PROMPT * 86400);
    return !(until > static_cast<float>(now));
}

void DialogRateUs::onStart() {
    auto& prefs = engine::prefs();
    if (prefs.getInt(dontShowAgainKey, 0) == 1) return;
    // Saturates: a stored count at the top stays there.
    const int stored = prefs.getInt(launchCountKey, 0);
    // A negative stored count is taken as 0, so -3 becomes 1.
    const int count = stored == std::numeric_limits<int>::max() ? stored : std::max(stored, 0) + 1;
    prefs.setInt(launchCountKey, count);
    if (prefs.getFloat(firstLaunchKey, 0.0f) == 0.0f)
        prefs.setFloat(firstLaunchKey, static_cast<float>(GetCurrentUnixTimestampMillis()));
    if (count < LAUNCH_UNTIL_PROMPT) return;
    if (!isDue(prefs.getFloat(firstLaunchKey, 0.0f), GetCurrentUnixTimestampMillis())) return;
    if (DialogNotification::shaMostrat) return;
    engine::Object* dialog = body.get();
    if (!dialog) return;
    DialogNotification::shaMostrat = true;
    dialog->setActive(true);
    auto attach = [dialog](const char* path, std::function<void()> action) {
        engine::Object* button = dialog->find(path);
        if (auto* b = button ? button->getComponent<engine::Button>() : nullptr) {
            b->onClick().removeAllListeners();
            b->onClick().addListener(std::move(action));
        }
    };
    attach("ImageBackground/Buttons/ButtonRateNow", [this] { rateNow(); });
    attach("ImageBackground/Buttons/ButtonNoThanks", [this] { noThanks(); });
}

void DialogRateUs::rateNow() {
    // Silenced only when a store page could be opened.
    if (Util::goToRateThisApp()) engine::prefs().setInt(dontShowAgainKey, 1);
    if (engine::Object* dialog = body.get()) dialog->setActive(false);
}

void DialogRateUs::noThanks() {
    // The time of the first launch stays, so the eighth start from here is due again without
    // another two-day wait.
    engine::prefs().setInt(launchCountKey, 0);
    if (engine::Object* dialog = body.get()) dialog->setActive(false);
}
