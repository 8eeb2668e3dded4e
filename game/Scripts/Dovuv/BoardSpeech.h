#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "game/BDD/WordSpelling.h"
#include "game/Scripts/FoundWords.h"

class CanvasGameLetra;
class HintGrid;
class HintGridPanel;
class TextUser;

// The board read out on request, for the spoken mode. The keys are no
// letters, so they never reach the word:
// - stateKey says the state again: the letters, the required one first,
//   how many words of the list are found, the rank and the score; while
//   the hint grid is open, its rows instead.
// - foundKey lists the found words by length, then the bonus words.
// - wordKey says the word typed so far, as an erase does.
class BoardSpeech : public engine::Component {
public:
    static constexpr engine::Key stateKey = engine::Key::F2;
    static constexpr engine::Key foundKey = engine::Key::F3;
    static constexpr engine::Key wordKey = engine::Key::F4;

    engine::Ref<CanvasGameLetra> game;
    engine::Ref<HintGridPanel> hintGrid;
    engine::Ref<TextUser> word;

    // "Letters: M required, then A, I, O, P, R, T. 2 of 37 found. Rank:
    // Curious. Score: 9": the count without a list (total 0) and the rank
    // on a board without ranks (-1) are left out.
    static std::string stateText(const std::vector<std::string>& letters, int found, int total, int rank, int score);
    // "4 letters: AMOR, ROMA. 7 letters: ARMARIO. 1 bonus word: MORA", each
    // word as `shown` shows it; "No words found yet" when there are none.
    static std::string foundText(const FoundWords& found, const WordSpelling::Shown& shown = WordSpelling::asStored);
    // A sentence per first letter ("Words starting with A: 4-letter 2,
    // 5-letter 1"), the totals and the two-letter starts; the grid's note
    // when no word is left.
    static std::string hintText(const HintGrid& grid);
    // "Word: AMOR"; "No letters typed" for none.
    static std::string wordText(const std::string& typed);

    // Says the word typed so far (bound to the erase buttons too).
    void sayWord() const;

protected:
    void onUpdate() override;

private:
    std::string state() const;
};
