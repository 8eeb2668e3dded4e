#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The statistics of the daily puzzle in the current language, filled each
// time its dialog shows: days played, the current and the best streak,
// and the highest rank each of the last seven days reached on its day.
class StatsView : public engine::Component {
public:
    engine::Ref<engine::Text> textLanguage;
    engine::Ref<engine::Text> textPlayed;
    engine::Ref<engine::Text> textStreak;
    engine::Ref<engine::Text> textBest;
    // Today first; each "MM-DD" and the rank's name.
    std::vector<engine::Ref<engine::Text>> textDays;
    std::vector<engine::Ref<engine::Text>> textRanks;

    static constexpr int days = 7;
    inline static const std::string notPlayed = "–";

    struct Numbers {
        int played = 0;
        int streak = 0;
        int best = 0;
        // Today first: the date and its rank, -1 when not played on its day.
        std::vector<std::pair<std::string, int>> week;
    };
    static Numbers numbers();

    void refresh();

protected:
    void onEnable() override { refresh(); }
};
