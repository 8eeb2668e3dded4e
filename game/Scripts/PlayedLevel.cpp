/*
 * Answers every question about one level by visiting its key, whose type picks the source: a
 * number or a letter key goes to GamePref and NivellsPredefinits, a date to DailyProgress and
 * DailyPuzzle. Only the mode and the key are held, so each query asks the stores again and a word
 * passed to record() needs no update here. Daily boards are looked up in the language current at
 * the time of the call, not the one at creation.
 */
#include "game/Scripts/PlayedLevel.h"

#include <algorithm>
#include <utility>

#include "game/BDD/WordText.h"
#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/ReadFromResources.h"

namespace {

// Overloads on the key's type let the visitors below treat a level number and a random key alike.
int targetOf(int nivell) { return NivellsPredefinits::getMaxCombinacions(nivell); }
int targetOf(const std::string& key) { return GamePref::getNWordsRandom(key); }

std::vector<std::string> wordsOf(int nivell) { return NivellsPredefinits::getParaulesNivell(nivell); }
std::vector<std::string> wordsOf(const std::string& key) {
    std::vector<std::string> words = GamePref::getAllNivellRandomWords(key);
    // An empty entry is no word; left in, it would be one more item in the list that wordsLeft()
    // and split() work from.
    std::erase(words, std::string());
    return words;
}

template <class K>
std::string foundWordsOf(const K& k) { return GamePref::getPlayerWords(k); }
template <class K>
int scoreOf(const K& k) { return GamePref::getScore(k); }

// A predefined or random level keeps a word with its points.
struct Keeper {
    // A reference, so a Keeper must not outlive the call of record() that makes it.
    const std::string& word;
    int points;
    template <class K>
    void operator()(const K& k) const {
        // The word and its points are two separate writes under the same key.
        GamePref::saveNewPlayerWord(word, k);
        GamePref::addScore(points, k);
    }
};

}  // namespace

PlayedLevel PlayedLevel::stored() {
    const GameMode mode = GamePref::getGameMode();
    switch (mode) {
        case GameMode::Predefinit: return predefined(GamePref::getNivell());
        case GameMode::Random: return random(GamePref::getRandomNivell());
        case GameMode::Daily: {
            // With no date stored, the daily mode means today's puzzle; the date is then fixed in
            // the level, even if the day changes while it is played.
            const std::string date = DailyProgress::getDate();
            return daily(date.empty() ? DailyPuzzle::today() : date);
        }
        default: return withoutList(mode);
    }
}

PlayedLevel PlayedLevel::predefined(int nivell) { return PlayedLevel(GameMode::Predefinit, nivell); }

PlayedLevel PlayedLevel::random(std::string key) { return PlayedLevel(GameMode::Random, std::move(key)); }

// The date is wrapped in its own type because a plain string in the key already means a random
// level; the visitors could not tell the two apart otherwise.
PlayedLevel PlayedLevel::daily(std::string date) { return PlayedLevel(GameMode::Daily, DailyDate{std::move(date)}); }

PlayedLevel PlayedLevel::withoutList(GameMode mode) { return PlayedLevel(mode, std::monostate{}); }

int PlayedLevel::nivell() const {
    // get_if gives null when the key holds another type, so asking a random or daily level for its
    // number yields 0 instead of throwing. A 0 can also be a real level, so check mode() first.
    const int* number = std::get_if<int>(&key_);
    return number ? *number : 0;
}

std::string PlayedLevel::date() const {
    const DailyDate* daily = std::get_if<DailyDate>(&key_);
    return daily ? daily->date : std::string();
}

bool PlayedLevel::isPast() const {
    const std::string d = date();
    // Dates are compared as text, which matches day order only when they are written year first
    // with padded digits. Levels without a date are never past.
    return !d.empty() && d < DailyPuzzle::today();
}

std::vector<std::string> PlayedLevel::words() const {
    struct {
        std::vector<std::string> operator()(std::monostate) const { return {}; }
        std::vector<std::string> operator()(int n) const { return wordsOf(n); }
        std::vector<std::string> operator()(const std::string& k) const { return wordsOf(k); }
        std::vector<std::string> operator()(const DailyDate& d) const {
            return DailyPuzzle::boardOf(Idioma::getIdioma(), d.date).words;
        }
    } visitor;
    return std::visit(visitor, key_);
}

std::vector<std::string> PlayedLevel::letters() const {
    struct {
        std::vector<std::string> operator()(std::monostate) const { return {}; }
        std::vector<std::string> operator()(int n) const { return NivellsPredefinits::getLletresNivell(n); }
        std::vector<std::string> operator()(const std::string& k) const { return WordText::characters(k); }
        std::vector<std::string> operator()(const DailyDate& d) const {
            return DailyPuzzle::boardOf(Idioma::getIdioma(), d.date).letters;
        }
    } visitor;
    return std::visit(visitor, key_);
}

std::vector<std::string> PlayedLevel::wordsLeft() const { return FoundWords::left(foundWords(), words()); }

FoundWords PlayedLevel::split() const { return FoundWords::split(foundWords(), words(), letters()); }

int PlayedLevel::rankPoints() const {
    // -1 stands for answers not shown. 0 is a real mark: the player asked for them before finding
    // a word.
    const int shownAt = mode_ == GameMode::Daily ? DailyProgress::getShownAt(date()) : -1;
    return FoundWords::split(foundWords(), words(), letters(), shownAt).listPoints;
}

bool PlayedLevel::answersShown() const { return mode_ == GameMode::Daily && DailyProgress::getShownAt(date()) >= 0; }

void PlayedLevel::showAnswers() const {
    // The mark is set once. Moving it on a second call would let words entered after the answers
    // were seen count for the rank: shown at 3 stored words with 5 stored now, it must stay 3.
    if (!isPast() || answersShown()) return;
    // Counts all the stored words, not just the listed ones, since the mark is a position in the
    // stored sequence.
    DailyProgress::saveShownAt(date(), static_cast<int>(FoundWords::storedWords(foundWords()).size()));
}

// Scores each word against the letters passed in, not against letters(), so the caller must pass
// this level's own board. 0 without a list.
int PlayedLevel::maxScore(const std::vector<std::string>& lletres) const {
    int total = 0;
    for (const std::string& word : words()) total += AnswerJudge::getScore(word, lletres);
    return total;
}

// Predefined and random levels have their own source for the count, separate from words(); only a
// daily puzzle's is the size of its list. complete() needs it above 0, so a level that does not
// exist never counts as completed.
int PlayedLevel::target() const {
    struct {
        int operator()(std::monostate) const { return 0; }
        int operator()(int n) const { return targetOf(n); }
        int operator()(const std::string& k) const { return targetOf(k); }
        int operator()(const DailyDate& d) const {
            return static_cast<int>(DailyPuzzle::boardOf(Idioma::getIdioma(), d.date).words.size());
        }
    } visitor;
    return std::visit(visitor, key_);
}

// Counts after the split, so bonus words in the store do not raise it.
int PlayedLevel::found() const { return hasList() ? static_cast<int>(split().listed.size()) : 0; }

std::string PlayedLevel::foundWords() const {
    struct {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const DailyDate& d) const { return DailyProgress::getWords(d.date); }
        std::string operator()(int n) const { return foundWordsOf(n); }
        std::string operator()(const std::string& k) const { return foundWordsOf(k); }
    } visitor;
    return std::visit(visitor, key_);
}

int PlayedLevel::score() const {
    struct {
        int operator()(std::monostate) const { return 0; }
        int operator()(const DailyDate& d) const { return DailyProgress::getScore(d.date); }
        int operator()(int n) const { return scoreOf(n); }
        int operator()(const std::string& k) const { return scoreOf(k); }
    } visitor;
    return std::visit(visitor, key_);
}

void PlayedLevel::record(const std::string& word, int points) const {
    struct {
        Keeper keep;
        void operator()(std::monostate) const {}
        void operator()(const DailyDate& d) const {
            // One lookup of the board serves the word list, the letters and the maximum score.
            const DailyBoard board = DailyPuzzle::boardOf(Idioma::getIdioma(), d.date);
            std::string after = DailyProgress::getWords(d.date);
            // The new word is not stored yet, so it is appended by hand in the stored form: "W1"
            // and W2 give "W1, W2", and a first word gets no separator. The rank points therefore
            // already include it when everything is recorded in one call.
            after += (after.empty() ? "" : ", ") + keep.word;
            const int rankPoints = FoundWords::split(after, board.words, board.letters).listPoints;
            DailyProgress::record(d.date, keep.word, keep.points, rankPoints, board.maxScore());
        }
        void operator()(int n) const { keep(n); }
        void operator()(const std::string& k) const { keep(k); }
    } visitor{Keeper{word, points}};
    std::visit(visitor, key_);
}
