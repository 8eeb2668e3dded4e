#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The archive of level selection: one entry per day of the last week
// before today, each with its date and found/total (no blanks: the
// entries are narrow); a tap opens that
// date's puzzle, which can be finished any time but counts for the streak
// only on its own day.
class DailyArchive : public engine::Component {
public:
    static constexpr int days = 7;

    // Entry i is the puzzle of i + 1 days before today.
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::Text>> textDates;
    std::vector<engine::Ref<engine::Text>> textCounts;

    // The dates of the archive before `today`, yesterday first; dates
    // without a puzzle are left out.
    static std::vector<std::string> datesBefore(const std::string& today);
    // A short date on the two lines of a narrow entry: its first blank
    // breaks it ("3\nJan", "jan.\n3.").
    static std::string twoLines(std::string date);

    // Opens the puzzle of entry i.
    void openDay(int i);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void fill();
    std::vector<std::string> dates_;
    // The language whose boards are awaited; empty when none is.
    std::string waitingFor_;
};
