#pragma once

#include <deque>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReaderMirror.h"
#include "engine/ui/Text.h"
#include "game/BDD/WordSpelling.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "game/Scripts/GameMode.h"
#include "game/Scripts/LettersGame.h"
#include "game/Scripts/PlayedLevel.h"
#include "game/Scripts/TextUser.h"

// The board screen, "LetraGameScene": builds the board of the stored mode
// and level, labels the letter keys, judges and records answers, fills the
// panel of found words, sells hints and switches to the completed state
// once every word of the level is found.
//
// States: playing (letter keys on); judging (every button off, and
// looking off, for timeUserText after an answer, which shows its points
// and, for a pangram, its own label and sound); completed (letter keys
// off, erase, hint, answer, shuffle and clear hidden, the "level_complete"
// line and the completion button shown). A level is complete once its
// found count reaches its total: found words shared with another board of
// the same letters may take it past. A level that does not exist, and a
// mode without a board, show no board: empty keys that cannot be pressed
// and the "no_board" message.
class CanvasGameLetra : public engine::Component {
public:
    // Sounds; a missing clip is null and plays nothing.
    std::shared_ptr<const engine::AudioClip> success;
    std::shared_ptr<const engine::AudioClip> error;
    std::shared_ptr<const engine::AudioClip> neutral;
    std::shared_ptr<const engine::AudioClip> gameOver;
    // Played for an accepted pangram.
    std::shared_ptr<const engine::AudioClip> pangram;

    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textCoinsAjuda;
    engine::Ref<engine::Text> textNEncerts;
    engine::Ref<engine::Text> textParaules;
    engine::Ref<engine::Text> textMessage;
    // Which level is played: "Level 5", "Random level", or the daily
    // puzzle with its date (the rank bar names its rank).
    engine::Ref<engine::Text> textNivell;
    // The points of the accepted word ("+5"), shown during the pause.
    engine::Ref<engine::Text> textPoints;
    // The pangram's moment: shown during the pause after a pangram, its
    // text the translated "pangram" and the points.
    engine::Ref<engine::Object> pangramBanner;
    engine::Ref<engine::Text> textPangram;
    // "Level complete", shown on a completed board.
    engine::Ref<engine::Text> textComplete;
    // Hidden on a completed board, with the erase and hint buttons.
    engine::Ref<engine::Button> buttonAnswer;
    engine::Ref<engine::Button> buttonShuffle;
    engine::Ref<engine::Button> buttonDeleteAll;
    engine::Ref<TextUser> textUser;
    engine::Ref<engine::Button> buttonComplet;
    engine::Ref<engine::Button> buttonDeleteOneLetter;
    engine::Ref<engine::Button> buttonHelp;
    // On a past daily puzzle: shows its missed words; once pressed, the
    // line that says they were shown takes its place.
    engine::Ref<engine::Button> buttonShowAnswers;
    engine::Ref<engine::Text> textAnswersShown;
    std::vector<engine::Ref<engine::Button>> buttonsLletres;
    engine::Ref<engine::Object> dialogHelp;
    engine::Ref<engine::Image> imagePercentatgeEncert;
    // The key labels in board order; label 0 shows the required letter.
    std::vector<engine::Ref<engine::Text>> Letras;
    float timeUserText = 1.5f;
    // Taken from the same object when the screen opens.
    engine::Ref<engine::AudioSource> FSXSource;
    int coinsAjuda = 20;
    std::unique_ptr<LettersGame> lg;
    // The scrolling content that holds textParaules; its height follows the text.
    engine::Ref<engine::Object> contentScroll;

    // The word-exists query answers are judged with; empty: the dictionary
    // of the current language.
    AnswerJudge::Dictionary existParaula;

    // Bound to the screen's buttons. During the pause after an answer the
    // letter keys and the answer button keep taking taps: they wait in
    // order and are applied when the pause ends, nothing lost.
    void buttonClickAnswer();
    void buttonClickLetter(const engine::Text& label);
    void buttonClickHelp();
    void buttonShuffleLetters();
    void playKey();
    void goFinishGame();
    void checkAnswer();
    // Shows the missed words of a past daily puzzle, for good: the board
    // then sells no hint and its rank stays where it was.
    void showAnswers();

    void setNewPregunta();
    void fillLLetres();
    void actualitzarTaulerEncerts();
    bool isFinish() const;
    // Whether a board with letters is shown.
    bool hasBoard() const;
    // The board's rank now; -1 on a board without ranks.
    int rankNow() const;
    // Whether an answer's pause runs: keys typed now wait for its end.
    bool isJudging() const { return judging_; }
    // Whether letters tapped during the pause wait to be applied.
    bool hasWaitingLetters() const;
    // Ends the pause now, as its end would (the verdict line stays until
    // the next answer), and applies the taps that waited for it.
    void endPause();
    void showSolutionLine(bool isWin);
    void setInteractableButtons(bool isInteractable);

    // The found-words panel of a found-word list: per length from 3 up, a
    // line break, the length, a blank, `lletres`, ": " and the words of
    // that length in ascending order, joined by blanks; each word as
    // `shown` shows it (its spelling: DÍA for the stored DIA).
    static std::string panelText(std::string_view foundWords, const std::string& lletres,
                                 const WordSpelling::Shown& shown = WordSpelling::asStored);
    // The same groups as a screen reader reads them: "4 letters" and its
    // words.
    static std::vector<engine::SpokenList::Group> panelGroups(std::string_view foundWords, const std::string& lletres,
                                                              const WordSpelling::Shown& shown = WordSpelling::asStored);
    // The found words as the panel groups them, the bonus words last.
    const std::vector<engine::SpokenList::Group>& spokenGroups() const { return spokenGroups_; }
    // The bonus words' part of the panel: a blank line, the heading with
    // their count ("3 bonus words") and the words in ascending order, each
    // as `shown` shows it; "" when there are none.
    static std::string bonusText(std::vector<std::string> bonus, const std::string& heading,
                                 const WordSpelling::Shown& shown = WordSpelling::asStored);
    // "3 bonus words", "1 bonus word".
    static std::string bonusHeading(std::size_t count);
    // The content height for a panel text: the text as it wraps at the
    // panel's width and font size, and never less than minPanelHeight.
    static float panelHeight(std::string_view text, float width, int fontSize);
    // "+5".
    static std::string pointsText(int points);

    static constexpr int minPanelHeight = 300;
    static constexpr int hintDraws = 50;
    static constexpr float hintDrawSeconds = 0.000001f;
    static constexpr float newBoardSeconds = 2.5f;
    static constexpr float finishGameSeconds = 4.0f;

    inline static const std::string finishScene = "LetraGameFinishScene";
    inline static const std::string noBoardTag = "no_board";
    inline static const std::string noCoinsTag = "no_coins";
    inline static const std::string noWordsLeftTag = "no_words_left";
    inline static const std::string lletresTag = "lletres";
    inline static const std::string levelTag = "level";
    inline static const std::string randomLevelTag = "random_level";
    inline static const std::string dailyPuzzleTag = "daily_puzzle";
    inline static const std::string levelCompleteTag = "level_complete";
    inline static const std::string pangramTag = "pangram";
    inline static const std::string bonusWordsTag = "bonus_words";
    inline static const std::string bonusWordTag = "bonus_word";
    inline static const std::string puzzleOfTag = "puzzle_of";

protected:
    void onStart() override;
    void onDisable() override;

private:
    struct Progress {
        int target = 1;
        int found = 0;
        std::string list;
        int score = 0;
    };
    Progress progress() const;
    std::string foundWords() const;
    std::vector<engine::SpokenList::Group> spokenGroups_;
    // The level's words not found yet; none in a mode without a level list.
    std::vector<std::string> wordsToReveal() const;
    void recordAccepted(const std::string& word, int points);
    void celebrate(const std::string& word, int points);
    void endCelebration();
    void showCompleted();
    void showAnswersState();
    void showWhichLevel();
    void setCompletedControls(bool completed);
    void lockLetterKeys();
    void labelLetters();
    void fitPanel(const std::string& text);
    void play(const std::shared_ptr<const engine::AudioClip>& clip);
    void toast(const std::string& tag);
    bool dictionaryHolds(const std::string& word);

    engine::Routine loadNewBoard();
    // The answer's pause numbered `pause`: it ends unless cut short.
    engine::Routine deleteUserText(unsigned long pause);
    void finishPause(bool clearVerdict);
    void applyWaitingTaps();
    void takeTapsDuringPause();
    engine::Routine finishGame();
    engine::Routine setRandomParaula(std::vector<std::string> words);

    bool judging_ = false;
    // Taps that came during the pause: a letter, or "" for the answer.
    std::deque<std::string> waitingTaps_;
    unsigned long pause_ = 0;
    // Read from the stored mode when the screen opens.
    PlayedLevel level_ = PlayedLevel::predefined(0);
};
