#include "game/Scripts/NivellPrefab.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "game/Scripts/PlayedLevel.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SceneManagerTarno.h"
#include "library/Scripts/Util.h"

void NivellPrefab::inicialitzarNivell(int n, const std::vector<std::string>& lletres) {
    nivell = n;
    gameMode = GameMode::Predefinit;
    if (!NivellsPredefinits::hasNivell(n)) {
        // Nothing to show or to open: a number beyond this language's levels.
        gameObject().setActive(false);
        return;
    }
    if (engine::Text* text = textNivell.get()) text->setText(std::to_string(n + 1));
    showProgress(PlayedLevel::predefined(n).found(), NivellsPredefinits::getMaxCombinacions(n));
    showLetters(lletres);
}

void NivellPrefab::inicializarLletresNivellRandom(const std::string& randomNivell) {
    showProgress(PlayedLevel::random(randomNivell).found(), GamePref::getNWordsRandom(randomNivell));
    showLetters(WordText::characters(randomNivell));
    gameMode = GameMode::Random;
    setPlayable(!randomNivell.empty());
}

void NivellPrefab::showUnavailable() {
    gameMode = GameMode::Random;
    showLetters(std::vector<std::string>(textLletres.size()));
    showProgress(0, 0);
    if (engine::Text* text = textPercentatge.get()) text->setText("");
    setPlayable(false);
}

void NivellPrefab::setPlayable(bool playable) {
    playable_ = playable;
    if (auto* button = gameObject().getComponent<engine::Button>()) button->setInteractable(playable);
    if (engine::Text* status = textUnavailable.get()) {
        status->setText(playable ? "" : Idioma::getText(unavailableTag));
        status->gameObject().setActive(!playable);
    }
    if (engine::Object* row = letters.get()) row->setActive(playable);
}

void NivellPrefab::onClickButton() {
    // A random entry without a level would open a blank board.
    if (gameMode == GameMode::Random && GamePref::getRandomNivell().empty()) return;
    GamePref::saveGameMode(gameMode);
    GamePref::saveNivell(nivell);
    SceneManagerTarno::openSceneGameNivell();
}

void NivellPrefab::generarInicialitzarNivellRandom() { askBefore(Draw::Show); }

void NivellPrefab::jugarNouNivellRandom() { askBefore(Draw::Play); }

void NivellPrefab::askBefore(Draw what) {
    const std::string current = GamePref::getRandomNivell();
    if (current.empty() || GamePref::getNWordsTrobades(current) == 0 || !dialogConfirm) {
        draw(what);
        return;
    }
    pending_ = what;
    dialogConfirm->setActive(true);
}

void NivellPrefab::confirmDraw() {
    const Draw what = pending_;
    cancelDraw();
    if (what != Draw::None) draw(what);
}

void NivellPrefab::cancelDraw() {
    pending_ = Draw::None;
    if (engine::Object* dialog = dialogConfirm.get()) dialog->setActive(false);
}

void NivellPrefab::draw(Draw what) {
    if (showGenerated(GamePref::generarUnNouNivellRandom()) && what == Draw::Play) onClickButton();
}

// Replacing forgets the current level only once a new one exists: a draw
// that makes no level would otherwise leave none, and the next reading would
// put the language's starting level in its place. A successful draw makes its
// level current, which is all that forgetting the old one first would do.
void NivellPrefab::newNivellRandom() { generarInicialitzarNivellRandom(); }

bool NivellPrefab::showGenerated(const std::string& randomNivell) {
    if (randomNivell.empty()) {
        Util::showToast(*this, Idioma::getText(noLevelTag), Util::toastSeconds);
        return false;
    }
    inicializarLletresNivellRandom(randomNivell);
    return true;
}

void NivellPrefab::showProgress(int found, int total) {
    if (engine::Text* text = textPercentatge.get())
        text->setText(std::to_string(found) + " / " + std::to_string(total));
    // Without a total (no level) the bar stays empty instead of dividing by zero.
    const float fill = total > 0 ? std::min(1.0f, static_cast<float>(found) / static_cast<float>(total)) : 0.0f;
    if (engine::Image* bar = imagePercentatge.get()) bar->setFillAmount(fill);
}

void NivellPrefab::showLetters(const std::vector<std::string>& lletres) {
    const std::size_t shown = std::min(lletres.size(), textLletres.size());
    for (std::size_t j = 0; j < shown; ++j)
        if (engine::Text* text = textLletres[j].get()) text->setText(lletres[j]);
}
