// "LetraGameScene", the board. Paths:
//   Canvas                                  Idioma, BackButton (to "LetraSelectNivell"), AudioSource,
//                                           CanvasGameLetra, BoardKeyboard, BoardSpeech
//   Canvas/Background
//   Canvas/ButtonBack                       back to level selection
//   Canvas/Score/Label, Canvas/Score/TextScore
//                                           the level's score (textScore)
//   Canvas/Coins/TextCoins                  the coin balance (CoinsHelper on Canvas/Coins)
//   Canvas/TextNivell                       which level: "Level 5" or "Random level" (textNivell)
//   Canvas/TextCounter                      found / total (textNEncerts)
//   Canvas/Bar/Fill                         the completion bar, a filled image (imagePercentatgeEncert)
//   Canvas/PanelWords                       the scrolling panel of found words (ScrollRect)
//   Canvas/PanelWords/Content               its content (contentScroll); the height follows the text
//   Canvas/PanelWords/Content/TextWords     the panel text (textParaules)
//   Canvas/TextMessage                      the rejection message (textMessage)
//   Canvas/TextPoints                       an accepted word's points, "+5", during the pause (textPoints)
//   Canvas/Pangram, Canvas/Pangram/Text     the pangram's banner, "Pangram!  +17", during the pause
//   Canvas/TextComplete                     "LEVEL COMPLETE" on a completed board (textComplete)
//   Canvas/ButtonShowAnswers                on a past daily puzzle, shows its missed words (buttonShowAnswers)
//   Canvas/TextAnswersShown                 in its place once they are shown (textAnswersShown)
//   Canvas/WordField                        the word field's background, TextUser, AudioSource
//   Canvas/WordField/TextWord               the typed word (TextUser.textUser)
//   Canvas/Board/Letter0 ... Letter6        the letter keys (buttonsLletres, ClickButtonKeyBoardLetra);
//                                           Letter0 is the required letter, in the middle
//   Canvas/Board/Letter0/Text ...           their labels (Letras)
//   Canvas/ButtonDelete                     erase one character (buttonDeleteOneLetter)
//   Canvas/ButtonShuffle                    shuffle the six outer letters
//   Canvas/ButtonDeleteAll                  erase the word
//   Canvas/ButtonHelp                       buy a hint (buttonHelp)
//   Canvas/ButtonHelp/Price/TextPrice       the price of a hint in coins (textCoinsAjuda)
//   Canvas/ButtonAnswer                     submit the word
//   Canvas/ButtonComplet                    to the finish screen, hidden until the level is complete
//   Canvas/ButtonRewardedVideo              a video for coins (RewardedAdsButton), left of the coin meter
//   Canvas/RankBar, Canvas/RankBanner       the rank ladder of the daily and random boards (RankBarLayout.h)
//   Canvas/ButtonHintGrid, Canvas/HintGrid  the free hint grid and its panel (HintGridLayout.h)
//   Canvas/ButtonShare                      shares the daily result (DailyShareLayout.h)
//
// Where the banner may show, the screen keeps the bottom strip free for it
// (AdsLayout::keepBannerRoom).
//
// Every button fades while it cannot be pressed (FadeWhenDisabled). On a
// completed board the answer, hint, shuffle and erase buttons are hidden.
//
// The keyboard (BoardKeyboard) presses the same buttons: letters, Backspace,
// Return and Space; F2, F3 and F4 read the board out (BoardSpeech).

#include "game/Screens/LetraGameSceneLayout.h"

#include <array>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ReaderMirror.h"
#include "engine/ui/ScrollRect.h"
#include "game/Screens/AdsLayout.h"
#include "game/Screens/DailyShareLayout.h"
#include "game/Screens/HintGridLayout.h"
#include "game/Screens/LayoutKit.h"
#include "game/Screens/LetraGameSceneWideLayout.h"
#include "game/Screens/Palette.h"
#include "game/Screens/RankBarLayout.h"
#include "game/Screens/WideLayout.h"
#include "game/Scripts/Dovuv/BoardKeyboard.h"
#include "game/Scripts/Dovuv/BoardSpeech.h"
#include "game/Scripts/HintGridPanel.h"
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Scripts/Dovuv/ClickButtonKeyBoardLetra.h"
#include "game/Scripts/PopAnimation.h"
#include "game/Scripts/TextUser.h"
#include "game/Screens/HowToPlayLayout.h"
#include "library/Scripts/BackButton.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SpokenMode.h"
#include "library/Scripts/TextToSpeechTarno.h"
#include "library/Scripts/Util.h"

namespace LetraGameSceneLayout {

namespace {

constexpr float letterSize = 180.0f;
constexpr float hexagonRadius = 215.0f;
constexpr float boardY = -290.0f;
constexpr float boardSize = 2.0f * hexagonRadius + letterSize;
constexpr float panelHeight = 300.0f;
// The bottom row: the hint (with its price) and the answer, one text size.
// The hint is the wider: its label shares the button with the price.
constexpr float hintWidth = 600.0f;
constexpr float hintX = -190.0f;
constexpr float answerWidth = 360.0f;
constexpr float answerX = 310.0f;
constexpr float priceWidth = 140.0f;
constexpr int actionFont = 50;
constexpr int messageSize = 40;
constexpr float messageY = 250.0f;
// The gap between the word field and the found-words panel, around
// messageY: the message line, the banners and the toasts show there, over
// no control.
constexpr float gapHeight = 90.0f;

engine::Button& buttonOf(engine::Object& object) { return *object.getComponent<engine::Button>(); }

// The coin meter, for the rewarded-video button beside it.
engine::Object& addHeader(engine::Object& canvas, CanvasGameLetra& game, BackButton& back) {
    engine::Object& backButton = LayoutKit::top(
        LayoutKit::button(canvas, "ButtonBack", -410, 860, 240, 110, Palette::tile, "back", 44, Palette::ink));
    back.ButtonBack = &buttonOf(backButton);

    // Narrow enough to leave the rewarded-video button its place.
    engine::Object& score = LayoutKit::top(LayoutKit::place(canvas.addChild("Score"), -95, 860, 300, 120));
    LayoutKit::label(score, "Label", 0, 30, 300, 50, 36, Palette::softInk, "", "score");
    game.textScore = LayoutKit::label(score, "TextScore", 0, -25, 300, 70, 58, Palette::ink, "0").getComponent<engine::Text>();

    engine::Object& meter = LayoutKit::top(LayoutKit::panel(canvas, "Coins", 350, 860, 300, 110, Palette::tile, 55));
    LayoutKit::panel(meter, "ImageCoin", -95, 0, 80, 80, engine::Color::white(), 40).getComponent<engine::Image>()->setSprite("coin");
    engine::Object& coins = LayoutKit::label(meter, "TextCoins", 45, 0, 180, 100, 52, Palette::ink, "0");
    meter.addComponent<CoinsHelper>().TextCoins = coins.getComponent<engine::Text>();
    return meter;
}

void addProgress(engine::Object& canvas, CanvasGameLetra& game) {
    engine::Text& level =
        *LayoutKit::top(LayoutKit::label(canvas, "TextNivell", -130, 740, 720, 70, 40, Palette::softInk)).getComponent<engine::Text>();
    level.setAlignment(engine::TextAlign::Left);
    level.setBold(true);
    game.textNivell = &level;
    engine::Text& counter =
        *LayoutKit::top(LayoutKit::label(canvas, "TextCounter", 360, 740, 240, 70, 50, Palette::ink, "0 / 0"))
             .getComponent<engine::Text>();
    counter.setAlignment(engine::TextAlign::Right);
    game.textNEncerts = &counter;
    engine::Object& bar = LayoutKit::top(LayoutKit::panel(canvas, "Bar", 0, 680, 900, 30, Palette::tile, 15));
    engine::Image& fill = *LayoutKit::panel(bar, "Fill", 0, 0, 900, 30, Palette::success, 15).getComponent<engine::Image>();
    fill.setKind(engine::Image::Kind::Filled);
    fill.setFillAmount(0.0f);
    game.imagePercentatgeEncert = &fill;
}

void addPanelWords(engine::Object& canvas, CanvasGameLetra& game) {
    engine::Object& viewport =
        LayoutKit::top(LayoutKit::panel(canvas, "PanelWords", 0, 450, 1000, panelHeight, Palette::tile, 30));
    auto& scroll = viewport.addComponent<engine::ScrollRect>();
    engine::Object& content = LayoutKit::place(viewport.addChild("Content"), 0, 0, 1000, CanvasGameLetra::minPanelHeight);
    scroll.setContent(&content);
    // As large as the message line: the panel scrolls instead of shrinking.
    engine::Text& words = *LayoutKit::label(content, "TextWords", 0, 0, 940, CanvasGameLetra::minPanelHeight, messageSize,
                                            Palette::ink).getComponent<engine::Text>();
    words.setAlignment(engine::TextAlign::TopLeft);
    // A screen reader reads the found words as lists, a length each.
    auto& list = words.gameObject().addComponent<engine::SpokenList>();
    list.label = [] { return Idioma::getText("spoken_found_words"); };
    engine::Ref<CanvasGameLetra> judge(&game);
    list.groups = [judge] { return judge ? judge->spokenGroups() : std::vector<engine::SpokenList::Group>{}; };
    game.contentScroll = &content;
    game.textParaules = &words;
}

TextUser& addWordField(engine::Object& canvas, CanvasGameLetra& game) {
    game.textMessage =
        LayoutKit::label(canvas, "TextMessage", 0, messageY, 1000, 80, messageSize, Palette::danger).getComponent<engine::Text>();
    engine::Object& field = LayoutKit::panel(canvas, "WordField", 0, 140, 900, 120, engine::Color::white(), 30);
    auto& typed = *LayoutKit::label(field, "TextWord", 0, 0, 860, 110, 70, Palette::ink).getComponent<engine::Text>();
    typed.setBold(true);
    typed.gameObject().addComponent<engine::SpokenLive>().label = [] { return Idioma::getText("spoken_word_field"); };
    auto& source = field.addComponent<engine::AudioSource>();
    auto& textUser = field.addComponent<TextUser>();
    textUser.textUser = &typed;
    textUser.FSXSource = &source;
    textUser.neutral = engine::ctx().audio().clip("key");
    game.textUser = &textUser;
    return textUser;
}

// The required letter in the middle, the other six on a hexagon round it.
engine::Vec2 letterPlace(int i) {
    if (i == 0) return {0.0f, 0.0f};
    constexpr float pi = 3.14159265f;
    const float angle = pi / 2.0f - static_cast<float>(i - 1) * pi / 3.0f;
    return {hexagonRadius * std::cos(angle), hexagonRadius * std::sin(angle)};
}

void addBoard(engine::Object& canvas, CanvasGameLetra& game, BoardKeyboard& keyboard, TextUser& textUser) {
    engine::Object& board = LayoutKit::place(canvas.addChild("Board"), 0, boardY, boardSize, boardSize);
    board.addComponent<engine::SpokenGroup>().label = [] { return Idioma::getText(CanvasGameLetra::lletresTag); };
    engine::Ref<CanvasGameLetra> judge(&game);
    for (int i = 0; i < 7; ++i) {
        const engine::Vec2 at = letterPlace(i);
        engine::Object& key = LayoutKit::button(board, "Letter" + std::to_string(i), at.x, at.y, letterSize, letterSize,
                                                i == 0 ? Palette::accent : Palette::tile, "");
        if (i == 0) LayoutKit::markRequired(key);
        engine::Text& label = *LayoutKit::label(key, "Text", 0, 0, letterSize - 20, letterSize - 20, 80, Palette::ink)
                                   .getComponent<engine::Text>();
        label.setBold(true);
        // Read out by its letter, the required one said so.
        if (i == 0) {
            engine::Ref<engine::Text> letter(&label);
            key.addComponent<engine::SpokenLabel>().text = [letter] {
                return letter ? Idioma::getText("spoken_required", {{"letter", letter->text()}}) : std::string();
            };
        }
        engine::Button& button = buttonOf(key);
        auto& click = key.addComponent<ClickButtonKeyBoardLetra>();
        click.canvasGame = &canvas;
        click.b = &button;
        engine::Ref<engine::Text> shown(&label);
        button.onClick().addListener([judge, shown] {
            if (judge && shown) judge->buttonClickLetter(*shown);
        });
        game.buttonsLletres.emplace_back(&button);
        game.Letras.emplace_back(&label);
        keyboard.letterButtons.emplace_back(&button);
        keyboard.letterLabels.emplace_back(&label);
    }
}

// A button whose click runs `action` on a component of the screen, while
// that component lives.
template <class T>
engine::Button& bind(engine::Object& object, T& target, void (T::*action)()) {
    engine::Ref<T> ref(&target);
    engine::Button& button = buttonOf(object);
    button.onClick().addListener([ref, action] {
        if (T* t = ref.get()) (t->*action)();
    });
    return button;
}

// The hint button's price: a coin and the number of coins a hint costs,
// right of the label, which keeps the rest of the button.
void addHintPrice(engine::Object& help, CanvasGameLetra& game) {
    const float priceX = hintWidth / 2 - 20 - priceWidth / 2;
    const float labelLeft = -hintWidth / 2 + 15;
    const float labelRight = priceX - priceWidth / 2 - 10;
    help.find("Text")->transform().localPosition.x = (labelLeft + labelRight) / 2;
    help.find("Text")->transform().size.x = labelRight - labelLeft;
    engine::Object& price = LayoutKit::panel(help, "Price", priceX, 0, priceWidth, 84, Palette::accentDark, 42);
    engine::Image& coin = *LayoutKit::panel(price, "ImageCoin", -38, 0, 56, 56, engine::Color::white()).getComponent<engine::Image>();
    coin.setSprite("coin");
    engine::Object& text = LayoutKit::label(price, "TextPrice", 28, 0, 70, 80, 44, engine::Color::white(),
                                            std::to_string(game.coinsAjuda));
    game.textCoinsAjuda = text.getComponent<engine::Text>();
}

void addActions(engine::Object& canvas, CanvasGameLetra& game, BoardKeyboard& keyboard, TextUser& textUser) {
    auto small = [&](const std::string& name, float x, const std::string& tag) -> engine::Object& {
        return LayoutKit::bottom(LayoutKit::button(canvas, name, x, -690, 320, 110, Palette::tile, tag, 44, Palette::ink));
    };
    game.buttonDeleteOneLetter = &bind(small("ButtonDelete", -340, "delete"), textUser, &TextUser::buttonEreseLetter);
    keyboard.buttonEreseLetter = game.buttonDeleteOneLetter;
    game.buttonShuffle = &bind(small("ButtonShuffle", 0, "shuffle"), game, &CanvasGameLetra::buttonShuffleLetters);
    keyboard.buttonShuffle = game.buttonShuffle;
    game.buttonDeleteAll = &bind(small("ButtonDeleteAll", 340, "delete_all"), textUser, &TextUser::buttonEreseAll);

    engine::Object& help =
        LayoutKit::bottom(LayoutKit::button(canvas, "ButtonHelp", hintX, -840, hintWidth, 130, Palette::primary, "hint", actionFont));
    game.buttonHelp = &bind(help, game, &CanvasGameLetra::buttonClickHelp);
    addHintPrice(help, game);
    engine::Object& answer = LayoutKit::bottom(LayoutKit::button(canvas, "ButtonAnswer", answerX, -840, answerWidth, 130,
                                                                 Palette::accent, "answer", actionFont, Palette::ink));
    game.buttonAnswer = &bind(answer, game, &CanvasGameLetra::buttonClickAnswer);
    keyboard.buttonAnswer = game.buttonAnswer;
    // The only control left on a completed board, so it takes the middle.
    engine::Object& complet =
        LayoutKit::bottom(LayoutKit::button(canvas, "ButtonComplet", 0, -840, 640, 130, Palette::success, "continue", actionFont));
    game.buttonComplet = &bind(complet, game, &CanvasGameLetra::goFinishGame);
    complet.setActive(false);
}

// The answer's moment on the message line: its points, the pangram's
// banner, and the completed board's line.
void addCelebration(engine::Object& canvas, CanvasGameLetra& game) {
    LayoutKit::place(canvas.addChild(Util::toastPlace), 0, messageY, 900, gapHeight);
    engine::Object& points = LayoutKit::label(canvas, "TextPoints", 0, messageY, 600, 80, 56, Palette::successDark);
    points.getComponent<engine::Text>()->setBold(true);
    points.addComponent<PopAnimation>();
    game.textPoints = points.getComponent<engine::Text>();

    engine::Object& banner = LayoutKit::panel(canvas, "Pangram", 0, messageY, 720, gapHeight, Palette::accent, gapHeight / 2);
    engine::Object& text = LayoutKit::label(banner, "Text", 0, 0, 680, gapHeight - 10, 52, Palette::ink);
    text.getComponent<engine::Text>()->setBold(true);
    auto& pop = banner.addComponent<PopAnimation>();
    pop.duration = 0.6f;
    pop.peak = 1.3f;
    banner.setActive(false);
    game.pangramBanner = &banner;
    game.textPangram = text.getComponent<engine::Text>();

    engine::Object& complete = LayoutKit::label(canvas, "TextComplete", 0, messageY, 1000, 80, 48, Palette::successDark);
    complete.getComponent<engine::Text>()->setBold(true);
    complete.setActive(false);
    game.textComplete = complete.getComponent<engine::Text>();
}

// A past daily puzzle's answers, on the message line while no answer is
// judged: the button that shows them, then the line that says they were.
void addShowAnswers(engine::Object& canvas, CanvasGameLetra& game) {
    engine::Object& show =
        LayoutKit::button(canvas, "ButtonShowAnswers", 0, messageY, 560, 90, Palette::tile, "show_answers", 42, Palette::ink);
    game.buttonShowAnswers = &bind(show, game, &CanvasGameLetra::showAnswers);
    show.setActive(false);
    engine::Object& shown =
        LayoutKit::label(canvas, "TextAnswersShown", 0, messageY, 1000, 80, messageSize, Palette::softInk, "", "answers_shown");
    shown.setActive(false);
    game.textAnswersShown = shown.getComponent<engine::Text>();
}

void addSounds(CanvasGameLetra& game) {
    engine::Audio& audio = engine::ctx().audio();
    game.success = audio.clip("success");
    game.error = audio.clip("error");
    game.neutral = audio.clip("key");
    game.gameOver = audio.clip("gameOver");
    game.pangram = audio.clip("pangram");
}

}  // namespace

std::vector<std::unique_ptr<engine::Object>> build() {
    auto canvas = LayoutKit::canvas("Canvas");
    canvas->addComponent<Idioma>();
    canvas->addComponent<TextToSpeechTarno>();
    auto& back = canvas->addComponent<BackButton>();
    back.scene = "LetraSelectNivell";
    canvas->addComponent<engine::AudioSource>();
    auto& game = canvas->addComponent<CanvasGameLetra>();
    auto& keyboard = canvas->addComponent<BoardKeyboard>();
    addSounds(game);

    LayoutKit::stretch(LayoutKit::panel(*canvas, "Background", 0, 0, LayoutKit::canvasWidth, LayoutKit::canvasHeight,
                                         Palette::background));
    engine::Object& coinMeter = addHeader(*canvas, game, back);
    addProgress(*canvas, game);
    addPanelWords(*canvas, game);
    TextUser& textUser = addWordField(*canvas, game);
    addCelebration(*canvas, game);
    addShowAnswers(*canvas, game);
    addBoard(*canvas, game, keyboard, textUser);
    addActions(*canvas, game, keyboard, textUser);
    RankBarLayout::build(*canvas, game);
    DailyShareLayout::build(*canvas);
    HintGridLayout::build(*canvas, game);
    HowToPlayLayout::build(*canvas, HowToPlay::Where::Board);
    auto& speech = canvas->addComponent<BoardSpeech>();
    speech.game = &game;
    speech.word = &textUser;
    speech.hintGrid = canvas->getComponentInChildren<HintGridPanel>(true);
    // An erase says what is left of the word.
    for (engine::Button* erase : {game.buttonDeleteOneLetter.get(), game.buttonDeleteAll.get()})
        erase->onClick().addListener([said = engine::Ref<BoardSpeech>(&speech)] {
            if (const BoardSpeech* s = said.get()) s->sayWord();
        });
    // Said when a card or the hint grid closes and the keys are the board's.
    canvas->addComponent<engine::SpokenLabel>().text = [judge = engine::Ref<CanvasGameLetra>(&game)] {
        const CanvasGameLetra* board = judge.get();
        return board && board->hasBoard() ? SpokenMode::boardText(board->lg->letters) : std::string();
    };
    keyboard.wordField = textUser.textUser;
    engine::Ref<CanvasGameLetra> judge(&game);
    keyboard.holding = [judge] { return judge && judge->isJudging(); };
    keyboard.endHold = [judge] {
        if (judge) judge->endPause();
    };
    keyboard.wordWaiting = [judge] { return judge && judge->hasWaitingLetters(); };
    if (WideLayout::active()) LetraGameSceneWideLayout::arrange(*canvas);
    // Last: it may move everything up to keep the banner's room.
    AdsLayout::buildBoard(*canvas, coinMeter);

    std::vector<std::unique_ptr<engine::Object>> roots;
    roots.push_back(std::move(canvas));
    return roots;
}

}  // namespace LetraGameSceneLayout
