#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/GameMode.h"

// One entry of the level selection list: the level's number, its letters
// and the player's progress on it. A tap opens the board of the entry's
// mode and level. The random-level entry also has the buttons that draw a
// new random level: one plays the new level at once, the other only
// changes the entry's letters. Either asks first (dialogConfirm) when the
// player has found words on the current random level, which the draw
// puts out of reach.
//
// Every widget field may be left empty by the screen; the entry then skips it.
class NivellPrefab : public engine::Component {
public:
    engine::Ref<engine::Text> textNivell;
    // Found count, " / ", total.
    engine::Ref<engine::Text> textPercentatge;
    // One per board letter, in board order; the first is the required letter.
    std::vector<engine::Ref<engine::Text>> textLletres;
    // A filled image: found / total.
    engine::Ref<engine::Image> imagePercentatge;
    // Shown on the random entry when it has no level to play, in place of
    // the row of letters (letters).
    engine::Ref<engine::Text> textUnavailable;
    engine::Ref<engine::Object> letters;
    int nivell = 0;
    GameMode gameMode = GameMode::Predefinit;
    // The question before a draw replaces a random level with found words;
    // its buttons call confirmDraw() and cancelDraw().
    engine::Ref<engine::Object> dialogConfirm;

    inline static const std::string noLevelTag = "no_level";
    inline static const std::string unavailableTag = "random_unavailable";

    // Shows predefined level n (0-based; shown as n + 1) with its letters.
    // A level the current language does not have hides the entry.
    void inicialitzarNivell(int n, const std::vector<std::string>& lletres);
    // Shows the random level with that identifier (its canonical letter key).
    void inicializarLletresNivellRandom(const std::string& randomNivell);
    // Stores the entry's mode and level and opens the board.
    void onClickButton();
    // Draws a new random level and shows it.
    void generarInicialitzarNivellRandom();
    // Replaces the current random level with a newly drawn one.
    void newNivellRandom();
    // Draws a new random level and opens its board.
    void jugarNouNivellRandom();
    // The random entry when no level could be made: it says it cannot be
    // played yet, and a tap opens nothing.
    void showUnavailable();
    bool playable() const { return playable_; }
    void confirmDraw();
    void cancelDraw();

private:
    enum class Draw { None, Show, Play };
    // Runs the draw at once, or after the player's yes when it would put
    // found words out of reach.
    void askBefore(Draw draw);
    void draw(Draw draw);
    void setPlayable(bool playable);
    void showProgress(int found, int total);
    void showLetters(const std::vector<std::string>& lletres);
    // Shows the drawn level, or tells the player none could be made.
    // Returns whether a level was drawn.
    bool showGenerated(const std::string& randomNivell);

    Draw pending_ = Draw::None;
    bool playable_ = true;
};
