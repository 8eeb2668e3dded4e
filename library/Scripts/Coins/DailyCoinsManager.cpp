#include "library/Scripts/Coins/DailyCoinsManager.h"

#include <charconv>

#include "engine/core/Context.h"
#include "engine/services/PreferenceGroup.h"
#include "library/Scripts/Ads/ConsentManager2.h"
#include "library/Scripts/Coins/CoinsEffect.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/GameServices.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SpokenMode.h"
#include "engine/text/TextEdits.h"

namespace {

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t daysBeforeEpoch = 719162;

}  // namespace

std::int64_t DailyCoinsManager::todayTicks() {
    const engine::DateTime today = engine::ctx().wallClock().local();
    return (today.daysSinceEpoch() + daysBeforeEpoch) * ticksPerDay;
}

void DailyCoinsManager::saveTicks() { engine::prefs().setString(dailyCoins, std::to_string(todayTicks())); }

std::int64_t DailyCoinsManager::getTicks() {
    const std::string stored = engine::prefs().getString(dailyCoins, "0");
    std::int64_t ticks = 0;
    const char* end = stored.data() + stored.size();
    const auto [at, error] = std::from_chars(stored.data(), end, ticks);
    // The whole string must be a number: "123x" stops before the end and is rejected, as is a
    // value too large for 64 bits.
    if (error == std::errc() && at == end && !stored.empty()) return ticks;
    engine::log().write(engine::LogLevel::Warning,
                        "The date of the last daily grant ('" + dailyCoins + "' = '" + stored +
                            "') is not a decimal number; it counts as no date, so the grant is due");
    return 0;
}

void DailyCoinsManager::onEnable() {
    // A grant of a run that ended before it was paid (the game was killed
    // while the coins flew) is paid now.
    if (owedCoins_ == 0) {
        const int leftOver = engine::prefs().getInt(dailyCoinsOwed, 0);
        if (leftOver > 0) {
            owedCoins_ = leftOver;
            pay(leftOver);
        } else if (leftOver < 0) {
            engine::prefs().deleteKey(dailyCoinsOwed);
        }
    }
    // Written so that the largest stored value cannot overflow: due when at
    // least a whole day lies between the last grant's date and today.
    const std::int64_t today = todayTicks();
    std::int64_t last = getTicks();
    // A date set back a day (a flight west across the date line) holds the
    // grant until the stored date has passed again. A date further ahead
    // (one start with the clock years off) would hold it back for as long:
    // it counts as no date, as a damaged one does.
    if (last > today + ticksPerDay) {
        engine::log().write(engine::LogLevel::Warning, "The date of the last daily grant ('" + dailyCoins + "' = '" +
                                                           std::to_string(last) +
                                                           "') is more than a day after today; it counts as no date, so the grant is due");
        last = 0;
    }
    if (last > today - ticksPerDay) return;
    {
        engine::PreferenceGroup grant(engine::prefs());
        setOwed(owedCoins_ + coinsToUp);
        saveTicks();
    }
    std::string text = Idioma::getText(textTag);
    engine::replaceAll(text, "{n}", std::to_string(coinsToUp));
    startRoutine(showWhenQuestionsAreClosed(std::move(text)));
}

bool DailyCoinsManager::startQuestionsClosed() {
    return !ConsentManager2::anyMayStillAsk() && !GameServices::anySignInAtStartPending() &&
           engine::world().layers().empty();
}

engine::Routine DailyCoinsManager::showWhenQuestionsAreClosed(std::string text) {
    co_await engine::waitUntil(&DailyCoinsManager::startQuestionsClosed);
    showToast(text, toastSeconds);
}

void DailyCoinsManager::onDisable() {
    // The coins still in flight would pay after the grant is settled.
    if (engine::Object* toast = toast_.get()) engine::world().destroy(*toast);
    toast_ = nullptr;
    // With 10 owed and 4 landed, this pays the other 6; with nothing owed it does nothing.
    pay(owedCoins_);
}

void DailyCoinsManager::payCoin() {
    if (owedCoins_ < 1) return;
    pay(1);
}

void DailyCoinsManager::setOwed(int coins) {
    owedCoins_ = coins;
    if (coins > 0)
        engine::prefs().setInt(dailyCoinsOwed, coins);
    else
        engine::prefs().deleteKey(dailyCoinsOwed);
}

void DailyCoinsManager::pay(int coins) {
    if (coins <= 0) return;
    engine::PreferenceGroup payment(engine::prefs());
    // The debt falls and the balance rises in one group, so a kill between them neither loses
    // coins nor pays them twice.
    setOwed(owedCoins_ - coins);
    CoinsHelper::upCoins(coins);
}

void DailyCoinsManager::showToast(const std::string& text, float seconds) {
    engine::World& world = engine::world();
    if (!world.findWithTag(toastTag).empty()) return;
    engine::Object* toast = world.instantiate(toastTemplate);
    if (!toast) return;  // hiding pays the grant all the same
    toast_ = toast;
    if (engine::Object* label = toast->find("Toast/TextToast")) {
        if (auto* widget = label->getComponent<engine::Text>()) widget->setText(text);
    }
    SpokenMode::say(text);
    if (auto* effect = toast->getComponentInChildren<CoinsEffect>(true)) {
        effect->coinsUpMeter = coinsUpMeter;
        effect->payCoin = [self = engine::Ref<DailyCoinsManager>(this)] {
            if (DailyCoinsManager* manager = self.get()) manager->payCoin();
        };
    }
    startRoutine(closeToastsAfter(seconds));
}

engine::Routine DailyCoinsManager::closeToastsAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    engine::World& world = engine::world();
    // A coin that has not paid by now stays in the debt until onDisable.
    for (engine::Object* part : world.findWithTag(toastTag)) world.destroy(*part);
}
