#include "game/Scripts/PlayedLevel.h"

#include <utility>

#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"

namespace {

// Calls `query` with the level's key, or gives `none` without a level.
template <class Key, class Query, class Result>
Result ask(const Key& key, Query query, Result none) {
    return std::visit(
        [&](const auto& k) -> Result {
            if constexpr (std::is_same_v<std::decay_t<decltype(k)>, std::monostate>)
                return none;
            else
                return query(k);
        },
        key);
}

int targetOf(int nivell) { return NivellsPredefinits::getMaxCombinacions(nivell); }
int targetOf(const std::string& key) { return GamePref::getNWordsRandom(key); }

}  // namespace

PlayedLevel PlayedLevel::stored() {
    const GameMode mode = GamePref::getGameMode();
    switch (mode) {
        case GameMode::Predefinit: return predefined(GamePref::getNivell());
        case GameMode::Random: return random(GamePref::getRandomNivell());
        default: return withoutList(mode);
    }
}

PlayedLevel PlayedLevel::predefined(int nivell) { return PlayedLevel(GameMode::Predefinit, nivell); }

PlayedLevel PlayedLevel::random(std::string key) { return PlayedLevel(GameMode::Random, std::move(key)); }

PlayedLevel PlayedLevel::withoutList(GameMode mode) { return PlayedLevel(mode, std::monostate{}); }

int PlayedLevel::nivell() const {
    const int* number = std::get_if<int>(&key_);
    return number ? *number : 0;
}

int PlayedLevel::target() const {
    return ask(key_, [](const auto& k) { return targetOf(k); }, 0);
}

int PlayedLevel::found() const {
    return ask(key_, [](const auto& k) { return GamePref::getNWordsTrobades(k); }, 0);
}

std::string PlayedLevel::foundWords() const {
    return ask(key_, [](const auto& k) { return GamePref::getPlayerWords(k); }, std::string());
}

int PlayedLevel::score() const {
    return ask(key_, [](const auto& k) { return GamePref::getScore(k); }, 0);
}

void PlayedLevel::record(const std::string& word, int points) const {
    ask(key_,
        [&](const auto& k) {
            GamePref::saveNewPlayerWord(word, k);
            GamePref::addScore(points, k);
            return true;
        },
        false);
}
