#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The "Today's puzzle" entry of level selection: today's date, the words
// found of the board's total and the rank reached. A tap opens today's
// board; open() opens the board of any date (the archive's entries).
//
// The boards are built off the main thread when the entry is made: until
// they come, the entry shows the date and waits, without a tap.
//
// Every widget field may be left empty; the entry then skips it.
class DailyEntry : public engine::Component {
public:
    engine::Ref<engine::Text> textDate;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Text> textRank;
    // A filled image: found / total.
    engine::Ref<engine::Image> imageProgress;

    // What an entry shows for the puzzle of a date in the current language.
    struct Summary {
        int found = 0;
        int total = 0;
        int rank = 0;
        // Whether the date has a board (in range, dictionary read).
        bool playable = false;
    };
    static Summary summaryOf(const std::string& date);
    // "found / total".
    static std::string countText(const Summary& summary);

    // Stores the daily mode and the date, and opens the board.
    static void open(const std::string& date);
    void onClickButton();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void show();
    std::string waitingFor_;
};
