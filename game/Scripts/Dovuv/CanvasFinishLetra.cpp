#include "game/Scripts/Dovuv/CanvasFinishLetra.h"

#include "engine/core/Context.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "game/Scripts/PulseAnimation.h"
#include "game/Scripts/PlayedLevel.h"
#include "library/Scripts/Components/ComponentSo.h"
#include "library/Scripts/GameServices.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/SceneManagerTarno.h"
#include "library/Scripts/Util.h"
#include "engine/text/TextEdits.h"

namespace {

}  // namespace

void CanvasFinishLetra::onEnable() {
    FSXSource = gameObject().getComponent<engine::AudioSource>();
    const Level level = completedLevel();
    Logs::info("Finished level of " + std::to_string(level.count) + " words");
    showLetters(level.letters);
    std::string text = Idioma::getText(congratulationsTag);
    engine::replaceAll(text, "***", std::to_string(level.count));
    if (engine::Text* widget = textFelicitats.get()) widget->setText(text);
    if (engine::Text* widget = textScore.get()) widget->setText(std::to_string(level.score));
    if (engine::Button* next = buttonNextLevel.get()) next->gameObject().setActive(nextNivell() >= 0);
}

int CanvasFinishLetra::nextNivell() {
    const int count = NivellsPredefinits::getNNivells();
    const int first = GamePref::getGameMode() == GameMode::Predefinit ? GamePref::getNivell() + 1 : 0;
    for (int i = 0; i < count; ++i) {
        const int n = ((first + i) % count + count) % count;
        if (NivellsPredefinits::hasNivell(n) && !PlayedLevel::predefined(n).complete())
            return n;
    }
    return -1;
}

void CanvasFinishLetra::openNextLevel() {
    const int next = nextNivell();
    if (next < 0) return;
    GamePref::saveGameMode(GameMode::Predefinit);
    GamePref::saveNivell(next);
    SceneManagerTarno::openSceneGameNivell();
}

CanvasFinishLetra::Level CanvasFinishLetra::completedLevel() {
    Level level{0, std::vector<std::string>(boardSize)};
    switch (GamePref::getGameMode()) {
        case GameMode::Random: {
            const std::string id = GamePref::getRandomNivell();
            level.count = GamePref::getNWordsRandom(id);
            level.letters = WordText::characters(id);
            level.score = GamePref::getScore(id);
            break;
        }
        case GameMode::Predefinit: {
            const int nivell = GamePref::getNivell();
            level.count = NivellsPredefinits::getMaxCombinacions(nivell);
            level.letters = NivellsPredefinits::getLletresNivell(nivell);
            level.score = GamePref::getScore(nivell);
            break;
        }
        default:
            break;
    }
    return level;
}

void CanvasFinishLetra::showLetters(const std::vector<std::string>& letters) {
    for (std::size_t i = 0; i < letters.size() && i < textsLletra.size(); ++i)
        if (engine::Text* widget = textsLletra[i].get()) widget->setText(letters[i]);
}

void CanvasFinishLetra::sharePoints() {
    std::string text = Idioma::getText(Util::shareTag);
    engine::replaceAll(text, "#appname", engine::ctx().device().productName);
    Util::share(text);
}

void CanvasFinishLetra::openLeaderBoard() { GameServices::showLeaderBoardStatic(); }

void CanvasFinishLetra::openAchivements() { GameServices::showArchivementsStatic(); }

engine::Routine CanvasFinishLetra::hiHaHagutRecord() {
    co_await engine::waitSeconds(1.0f);
    if (engine::AudioSource* source = FSXSource.get()) ComponentSo::Play(*source, trumpet);
    for (engine::Object* t : {trumpet1.get(), trumpet2.get()})
        if (t) t->setActive(true);
    co_await engine::waitSeconds(1.0f);
    settle(trumpet1.get());
    settle(trumpet2.get());
}

void CanvasFinishLetra::settle(engine::Object* trumpetObject) {
    if (!trumpetObject) return;
    if (auto* animation = trumpetObject->getComponent<PulseAnimation>()) animation->setEnabled(false);
    trumpetObject->transform().localScale = {1.0f, 1.0f, 1.0f};
    engine::world().markChanged();
}
