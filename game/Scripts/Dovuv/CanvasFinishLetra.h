#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The finish screen of a completed level: the congratulation with the
// level's word count, the level's letters and score, the way on to the
// next predefined level not completed yet, sharing, the leaderboard and
// the achievements, and a trumpet fanfare that the screen's set-up starts.
//
// A daily puzzle's finish is about its day instead: the puzzle and its
// date for a heading, the rank reached, the words found of the total, the
// bonus words and the streak (dailyResult), and Share sends the day's
// result; no predefined level is offered, the way on is level selection.
class CanvasFinishLetra : public engine::Component {
public:
    engine::Ref<engine::Text> textFelicitats;
    // The completed level's score.
    engine::Ref<engine::Text> textScore;
    // Opens the next level; hidden when every predefined level is complete.
    engine::Ref<engine::Button> buttonNextLevel;
    // The daily puzzle's result, shown on its finish only.
    engine::Ref<engine::Object> dailyResult;
    engine::Ref<engine::Text> textRank, textWords, textBonus, textStreak;
    // One per board letter, in board order.
    std::vector<engine::Ref<engine::Text>> textsLletra;
    // May be null (no sound packed): the fanfare is then silent.
    std::shared_ptr<const engine::AudioClip> trumpet;
    // The trumpet pictures, each with a PulseAnimation; the fanfare shows them.
    engine::Ref<engine::Object> trumpet1;
    engine::Ref<engine::Object> trumpet2;
    // The object's own sound source, taken when the screen is shown.
    engine::Ref<engine::AudioSource> FSXSource;
    // Placed in the screen; this component leaves them alone.
    engine::Ref<engine::Text> textCoins, textActual, textBest, textPuntuationNumber, textNivellNumber,
        textPuntuationBestNumber, textNivellBestNumber;

    inline static const std::string congratulationsTag = "congratulations_finish";
    inline static constexpr std::size_t boardSize = 7;

    void sharePoints();
    // Opens the board of nextNivell().
    void openNextLevel();
    // The first predefined level after the one just completed (wrapping
    // round; from the first after a random level) that is not complete;
    // -1 when all are.
    static int nextNivell();
    void openLeaderBoard();
    void openAchivements();
    // The fanfare: after a second the trumpets sound and show, a second later
    // they stop moving and settle at their own size.
    engine::Routine hiHaHagutRecord();

protected:
    void onEnable() override;

private:
    struct Level {
        int count = 0;
        std::vector<std::string> letters;
        int score = 0;
    };
    // The level just completed: the stored mode and level, or the random one.
    static Level completedLevel();
    void showLetters(const std::vector<std::string>& letters);
    // The daily puzzle's heading and result; false when no daily puzzle
    // was played.
    bool showDaily();
    static void settle(engine::Object* trumpetObject);
};
