#include "game/Scripts/NivellPrefab.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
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
    showProgress(GamePref::getNWordsTrobades(n), NivellsPredefinits::getMaxCombinacions(n));
    showLetters(lletres);
}

void NivellPrefab::inicializarLletresNivellRandom(const std::string& randomNivell) {
    showProgress(GamePref::getNWordsTrobades(randomNivell), GamePref::getNWordsRandom(randomNivell));
    showLetters(WordText::characters(randomNivell));
    gameMode = GameMode::Random;
}

void NivellPrefab::onClickButton() {
    GamePref::saveGameMode(gameMode);
    GamePref::saveNivell(nivell);
    SceneManagerTarno::openSceneGameNivell();
}

void NivellPrefab::generarInicialitzarNivellRandom() { showGenerated(GamePref::generarUnNouNivellRandom()); }

// Replacing forgets the current level only once a new one exists: a draw
// that makes no level would otherwise leave none, and the next reading would
// put the language's starting level in its place. A successful draw makes its
// level current, which is all that forgetting the old one first would do.
void NivellPrefab::newNivellRandom() { generarInicialitzarNivellRandom(); }

void NivellPrefab::showGenerated(const std::string& randomNivell) {
    if (randomNivell.empty()) {
        Util::showToast(*this, Idioma::getText(noLevelTag), Util::toastSeconds);
        return;
    }
    inicializarLletresNivellRandom(randomNivell);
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
