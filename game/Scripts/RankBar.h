#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/PlayedLevel.h"

class CanvasGameLetra;

// The rank ladder on the board of the daily puzzle and of the random
// level: a bar with a mark per rank, evenly spaced, filled up to the
// points of the list's words found (bonus words move no rank), the points
// each mark needs under it, the current rank's name and what the next
// one needs ("12 to Scholar"). Reaching a rank above every one the
// screen has shown gets a short celebration: the banner pops with
// "new_rank" and the name, and the name pulses (a PulseAnimation on
// textRank, off between celebrations). On other boards it hides itself and leaves the
// completion bar (completionBar), which it hides where it shows.
//
// It follows the stored score once the board is built, so it needs no
// call from the board.
class RankBar : public engine::Component {
public:
    engine::Ref<CanvasGameLetra> game;
    engine::Ref<engine::Object> completionBar;
    engine::Ref<engine::Image> fill;
    // One per rank, rank 0 first; tinted once reached.
    std::vector<engine::Ref<engine::Image>> marks;
    engine::Ref<engine::Text> textRank;
    // "12 to Scholar"; empty at the top rank.
    engine::Ref<engine::Text> textNext;
    // One per rank: the points its mark needs.
    std::vector<engine::Ref<engine::Text>> thresholds;
    engine::Ref<engine::Object> banner;
    engine::Ref<engine::Text> textBanner;
    float celebrationSeconds = 1.6f;

    inline static const std::string newRankTag = "new_rank";
    inline static const std::string toNextRankTag = "to_next_rank";
    inline static const std::string spokenNewRankTag = "spoken_new_rank";

    // Whether boards of the mode have ranks: the daily puzzle's and the
    // random level's.
    static bool ranks(GameMode mode);
    // "New rank: Scholar", as the spoken mode says it.
    static std::string spokenNewRank(int rank);

    // What the next rank needs from `points` ("12 to Scholar"); "" at the top.
    static std::string nextText(int points, int maxScore);

    // The share of the bar filled: whole steps for the ranks reached and
    // the part of the way to the next one.
    static float fillOf(int score, int maxScore);
    // The centre of rank r's mark as a share of the bar's width.
    static float markAt(int rank);
    // Whether `rank` is above every rank seen since the screen opened;
    // the first rank seen is none (the board opened there).
    bool advance(int rank);

protected:
    void onUpdate() override;

private:
    bool setUp();
    void show(int score);
    void celebrate(int rank);
    engine::Routine endCelebration();

    bool ready_ = false;
    PlayedLevel level_ = PlayedLevel::withoutList(GameMode::Predefinit);
    int maxScore_ = 0;
    int shownScore_ = -1;
    int best_ = -1;
};
