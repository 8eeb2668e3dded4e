// Word normalization and the answer judge on any bytes: the first seven
// characters make the board, the rest is the typed word.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/BDD/WordText.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string cleared = WordText::clearText(text);
    // The results of these calls are dropped; they only have to return on malformed UTF-8 as well.
    WordText::reclearText(cleared);
    WordText::toUpper(text);
    WordText::toLower(text);
    WordText::trim(text);
    WordText::utf16Length(text);

    std::vector<std::string> board = WordText::characters(text);
    std::string typed;
    // Ten characters give a board of seven and a typed word of three; with seven or fewer, typed
    // stays empty.
    if (board.size() > 7) {
        for (std::size_t i = 7; i < board.size(); ++i) typed += board[i];
        board.resize(7);
    }
    // These views point into the strings of board, so board must not change while alphabet is in
    // use.
    std::vector<std::string_view> alphabet(board.begin(), board.end());
    WordText::spellAsTyped(typed, alphabet);
    WordText::singleSymbols(alphabet);

    // Judges by byte length so that both answers occur: "HEN" with 3 bytes is refused, "HENS" with
    // 4 is found.
    const auto dictionary = [](std::string_view word) { return word.size() % 2 == 0; };
    const AnswerJudge::Result result = AnswerJudge::judge(board, "HEN, THE", typed, dictionary);
    // Points and verdict must agree: an accepted word earns at least 1, a refused one exactly 0.
    if (result.accepted() && result.points <= 0) __builtin_trap();
    if (!result.accepted() && result.points != 0) __builtin_trap();
    return 0;
}
