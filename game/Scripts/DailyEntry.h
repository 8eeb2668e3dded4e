#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The "Today's puzzle" card of the menu and of level selection: today's
// date, the words found of the board's total, the rank reached and the
// current streak. A tap opens today's
// board; open() opens the board of any date (the archive's entries).
//
// The boards are built off the main thread when the entry is made: until
// they come, the entry shows the date and waits, without a tap. While the
// language's dictionary is still to be fetched (the menu needs none) the
// entry shows the date and the streak, and a tap opens the board once the
// dictionary is in. It follows a change of language at once.
//
// Every widget field may be left empty; the entry then skips it.
class DailyEntry : public engine::Component {
public:
    engine::Ref<engine::Text> textDate;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Text> textRank;
    // The current streak, "Streak: 3".
    engine::Ref<engine::Text> textStreak;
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
    inline static const std::string streakTag = "streak";
    // "found / total".
    static std::string countText(const Summary& summary);

    // Stores the daily mode and the date, and opens the board.
    static void open(const std::string& date);
    void onClickButton();

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

private:
    // Shows the entry in the current language: at once, or once its
    // boards are built.
    void refresh();
    void show();
    void showWaiting();
    void showStreak();
    // The language's dictionary is still to be fetched.
    static bool toFetch();
    std::string waitingFor_;
    // The language the entry shows; it follows a change at once.
    std::string language_;
};
