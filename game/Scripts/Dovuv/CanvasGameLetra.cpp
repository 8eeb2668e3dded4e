/*
 * Runs the letter board: it deals the letters, takes taps, judges answers, stores accepted words
 * and keeps the panel of found words up to date. onStart reads the level into level_ and
 * setNewPregunta builds the board in lg from it. An answer sets judging_ and opens a pause; taps
 * made meanwhile wait in waitingTaps_ and are applied by finishPause, reached through the timer or
 * through endPause. actualitzarTaulerEncerts redraws the progress after each accepted word, while
 * isFinish decides whether the playing controls or the completed ones show.
 */
#include "game/Scripts/Dovuv/CanvasGameLetra.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Context.h"
#include "engine/services/PreferenceGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "game/Scripts/PastAnswers.h"
#include "game/Scripts/PopAnimation.h"
#include "game/Scripts/RankBar.h"
#include "game/Scripts/RankLadder.h"
#include "game/Scripts/DateText.h"
#include "game/Scripts/WrappedTextEstimate.h"
#include "library/Scripts/Ads/FullBanner.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/Components/ComponentSo.h"
#include "library/Scripts/GameServices.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SceneManagerTarno.h"
#include "library/Scripts/SpokenMode.h"
#include "library/Scripts/TextToSpeechTarno.h"
#include "library/Scripts/Util.h"

namespace {

// Blanks in a row, or an empty text, give empty parts rather than none: "A  B" gives "A", "" and
// "B", and "" gives one empty part. Callers have to cope with these.
std::vector<std::string> splitAtBlanks(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        // At the last part `blank` is npos, and the huge length that results is cut by substr at
        // the end of the text.
        parts.emplace_back(text.substr(start, blank - start));
        if (blank == std::string_view::npos) return parts;
        start = blank + 1;
    }
}

std::string joinedByBlanks(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// The panel's lines of the found words' groups: "\n4 letters: ARTS STAR".
std::string groupsText(const std::vector<engine::SpokenList::Group>& groups) {
    std::string text;
    for (const engine::SpokenList::Group& group : groups) text += "\n" + group.heading + ": " + joinedByBlanks(group.items);
    return text;
}

// The bonus words in ascending order, each as `shown` shows it.
std::vector<std::string> sortedShown(std::vector<std::string> words, const WordSpelling::Shown& shown) {
    std::sort(words.begin(), words.end());
    return shown(words);
}

// The bonus words' part of the panel for words already shown.
std::string bonusLine(const std::string& heading, const std::vector<std::string>& shownWords) {
    return "\n\n" + heading + ": " + joinedByBlanks(shownWords);
}

// Builds the "ARTS, STAR" form that panelGroups and PastAnswers::panelText take; panelGroups
// splits it again at the blanks and drops the commas.
std::string joinedAsStored(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

// The root of the object tree the screen component belongs to.
engine::Object& rootOf(engine::Object& object) {
    engine::Object* top = &object;
    while (top->parent()) top = top->parent();
    return *top;
}

}  // namespace

// ---- Opening and closing ----

void CanvasGameLetra::onStart() {
    FSXSource = gameObject().getComponent<engine::AudioSource>();
    engine::ctx().audio().setPaused(false);
    Util::screenOn();
    // Must come before setNewPregunta, which deals the board for the mode held in level_.
    level_ = PlayedLevel::stored();
    setNewPregunta();
}

void CanvasGameLetra::onDisable() { Util::screenOff(); }

void CanvasGameLetra::setNewPregunta() {
    if (engine::Object* help = dialogHelp.get()) help->setActive(false);
    if (TextUser* field = textUser.get()) field->initializeText();
    // Unlocks before the new board is dealt. On the first call lg is still null, so the letter
    // keys are not locked here; fillLLetres locks them itself when the deal gives no board.
    setInteractableButtons(true);
    fillLLetres();
}

void CanvasGameLetra::fillLLetres() {
    // The letters come first, because hasBoard, the level line and the panel all look at lg.
    lg = std::make_unique<LettersGame>(level_.mode());
    labelLetters();
    showWhichLevel();
    if (!hasBoard()) {
        lockLetterKeys();
        if (engine::Text* message = textMessage.get()) message->setText(Idioma::getTextUp(noBoardTag));
        SpokenMode::say(Idioma::getText(noBoardTag));
    } else {
        SpokenMode::say(SpokenMode::boardText(lg->letters));
    }
    actualitzarTaulerEncerts();
}

void CanvasGameLetra::labelLetters() {
    for (std::size_t i = 0; i < Letras.size(); ++i) {
        engine::Text* label = Letras[i].get();
        if (!label) continue;
        // Keys beyond the dealt letters are blanked, so no letter of an earlier board stays on
        // them.
        label->setText(lg && i < lg->letters.size() ? lg->letters[i] : "");
    }
}

void CanvasGameLetra::showWhichLevel() {
    engine::Text* label = textNivell.get();
    if (!label) return;
    if (level_.mode() == GameMode::Random)
        label->setText(Idioma::getText(randomLevelTag));
    else if (level_.mode() == GameMode::Daily && hasBoard())
        // The rank bar names the rank.
        label->setText(level_.isPast() ? Idioma::getText(puzzleOfTag, {{"date", DateText::longForm(level_.date())}})
                                       : Idioma::getText(dailyPuzzleTag) + " · " + DateText::shortForm(level_.date()));
    else if (level_.mode() == GameMode::Predefinit && NivellsPredefinits::hasNivell(level_.nivell()))
        label->setText(Idioma::getText(levelTag) + " " + std::to_string(level_.nivell() + 1));
    else
        label->setText("");
}

// One empty letter is enough for the board to count as absent. This test guards the answering,
// ranking, hint and completion code below.
bool CanvasGameLetra::hasBoard() const {
    return lg && !lg->letters.empty() &&
           std::none_of(lg->letters.begin(), lg->letters.end(), [](const std::string& l) { return l.empty(); });
}

// ---- Answering ----

void CanvasGameLetra::buttonClickAnswer() {
    if (judging_) {
        // An empty string in the queue stands for the answer button; letters are queued as their
        // own text. applyWaitingTaps and hasWaitingLetters rely on this.
        waitingTaps_.push_back("");
        return;
    }
    // Set before showAnswersState, which hides the past puzzle's button and line while an answer
    // is being judged.
    judging_ = true;
    setInteractableButtons(false);
    showAnswersState();
    // A hint shows its word spelled (DÍA); it is judged and kept as typed.
    const std::string word = textUser ? WordSpelling::typed(textUser->getText(), Idioma::getIdioma()) : "";
    const std::vector<std::string> board = lg ? lg->letters : std::vector<std::string>{};
    // A dictionary lookup set in existParaula replaces the judge's default one. The found words go
    // in as stored, before this word is recorded.
    const AnswerJudge::Result result =
        existParaula ? AnswerJudge::judge(board, foundWords(), word, existParaula) : AnswerJudge::judge(board, foundWords(), word);
    engine::Text* message = textMessage.get();
    // The word as the field shows it, for the ear.
    const std::string shown = textUser ? textUser->getText() : word;
    if (result.accepted()) {
        // A verdict left standing by a pause cut short goes.
        if (message) message->setText("");
        // Taken before recordAccepted adds the points; read afterwards it would equal the new rank
        // and no rank reached would be announced.
        const int rankBefore = rankNow();
        recordAccepted(word, result.points);
        // Found and target are read after recording, so the spoken count includes this word.
        // Without a list both are 0.
        std::string said = SpokenMode::acceptedText(shown, result.points, level_.hasList() ? level_.found() : 0,
                                                    level_.hasList() ? level_.target() : 0);
        // A rank reached is said with the word that reached it, which it
        // would otherwise cut off.
        if (const int rank = rankNow(); rankBefore >= 0 && rank > rankBefore) said += ". " + RankBar::spokenNewRank(rank);
        if (isFinish()) said += ". " + Idioma::getText(levelCompleteTag);
        SpokenMode::say(said);
    } else {
        const std::string tag(AnswerJudge::tagOf(result.verdict));
        if (message) message->setText(Idioma::getTextUp(tag));
        SpokenMode::say(SpokenMode::rejectedText(shown, Idioma::getText(tag)));
    }
    // All buttons were locked above; this opens the letter and answer keys again, so taps can
    // queue while the other buttons stay locked.
    takeTapsDuringPause();
    // Each pause gets a new number, and its routine acts only while that number is current.
    startRoutine(deleteUserText(++pause_));
}

void CanvasGameLetra::buttonClickLetter(const engine::Text& label) {
    TextUser* field = textUser.get();
    if (!field) return;
    SpokenMode::say(label.text());
    if (!judging_) {
        field->buttonAddLetter(label);
        return;
    }
    // The key sounds at the moment of the tap; the letter itself is added later by
    // applyWaitingTaps. Its text is queued rather than the label, so the letter stays the one that
    // was tapped.
    field->playKey();
    waitingTaps_.push_back(label.text());
}

// Gives -1 where the mode has no ranks or there is no board; callers test for it, since 0 can be a
// rank.
int CanvasGameLetra::rankNow() const {
    if (!RankBar::ranks(level_.mode()) || !hasBoard()) return -1;
    return RankLadder::rankOf(level_.rankPoints(), level_.maxScore(lg->letters));
}

// Queued answers are empty strings and do not count, so a queue holding just an answer gives
// false.
bool CanvasGameLetra::hasWaitingLetters() const {
    return std::any_of(waitingTaps_.begin(), waitingTaps_.end(), [](const std::string& tap) { return !tap.empty(); });
}

// The letter keys and the answer button stay as they look while taking
// input; on a completed board, or without one, the letter keys stay locked.
void CanvasGameLetra::takeTapsDuringPause() {
    if (isFinish() || !hasBoard()) return;
    for (const auto& key : buttonsLletres)
        if (engine::Button* button = key.get()) button->setInteractable(true);
    if (engine::Button* answer = buttonAnswer.get()) answer->setInteractable(true);
}

void CanvasGameLetra::endPause() {
    if (!judging_) return;
    ++pause_;  // its routine finds it over
    finishPause(false);
}

void CanvasGameLetra::applyWaitingTaps() {
    // An answer among them starts the next pause, and the rest waits again.
    while (!waitingTaps_.empty() && !judging_) {
        // Taken off the queue before it is applied, so an answer cannot be applied twice. With
        // "A", "" and "B" waiting, A is added, the answer sets judging_ and ends the loop, and B
        // waits for the next pause. Letters queued for a board that has since been completed are
        // dropped.
        const std::string tap = std::move(waitingTaps_.front());
        waitingTaps_.pop_front();
        if (tap.empty()) {
            buttonClickAnswer();
        } else if (TextUser* field = textUser.get(); field && !isFinish()) {
            field->setLetter(tap);
        }
    }
}

std::string CanvasGameLetra::foundWords() const { return level_.foundWords(); }

void CanvasGameLetra::recordAccepted(const std::string& word, int points) {
    // The word and its points are saved together or not at all.
    engine::PreferenceGroup group(engine::prefs());
    // Without a list neither the word nor its points are stored, but the animation, the
    // celebration and the reading still follow.
    if (level_.hasList()) {
        level_.record(word, points);
        if (engine::Text* score = textScore.get()) score->setText(std::to_string(level_.score()));
    }
    if (TextUser* field = textUser.get()) field->animationCorrect();
    celebrate(word, points);
    // As the player typed and sees it; with speech off this only stops.
    TextToSpeechTarno::instance().read(word);
    // Comes after level_.record, because the panel, the bar and the completion check are all drawn
    // from level_.
    actualitzarTaulerEncerts();
    // The achievement is chosen by the word's length in UTF-16 units: AMOR passes 4.
    GameServices::unlockArchievement(static_cast<int>(WordText::utf16Length(word)));
    GameServices::reportScore(GamePref::getTotalScore());
}

void CanvasGameLetra::celebrate(const std::string& word, int points) {
    const bool isPangram = AnswerJudge::isPangram(word, lg ? lg->letters : std::vector<std::string>{});
    if (engine::Text* text = textPoints.get()) {
        // For a pangram the points stand on the banner instead, so this label is emptied and the
        // same number is not shown twice.
        text->setText(isPangram ? "" : pointsText(points));
        if (auto* pop = text->gameObject().getComponent<PopAnimation>()) pop->restart();
    }
    if (!isPangram) return;
    if (engine::Text* text = textPangram.get()) text->setText(Idioma::getText(pangramTag) + "  " + pointsText(points));
    if (engine::Object* banner = pangramBanner.get()) {
        banner->setActive(true);
        if (auto* pop = banner->getComponent<PopAnimation>()) pop->restart();
    }
    play(pangram);
}

void CanvasGameLetra::endCelebration() {
    if (engine::Text* text = textPoints.get()) text->setText("");
    if (engine::Object* banner = pangramBanner.get()) banner->setActive(false);
}

std::string CanvasGameLetra::pointsText(int points) { return "+" + std::to_string(points); }

engine::Routine CanvasGameLetra::deleteUserText(unsigned long pause) {
    co_await engine::waitSeconds(timeUserText);
    // A pause cut short has moved pause_ on. If pause 4 is ended early pause_ becomes 5, and the
    // routine still holding 4 does nothing when it wakes, so it cannot wipe the word being typed
    // by then.
    if (pause == pause_) finishPause(true);
}

// Shared end of a pause. After the timer the verdict is cleared too; when endPause cuts the pause
// short it stays readable while the player types on. The field is emptied first, so waiting
// letters start a new word instead of being added to the judged one.
void CanvasGameLetra::finishPause(bool clearVerdict) {
    if (TextUser* field = textUser.get()) field->setText("");
    if (engine::Text* message = textMessage.get(); message && clearVerdict)
        message->setText(hasBoard() ? "" : Idioma::getTextUp(noBoardTag));
    endCelebration();
    // Must be cleared before the calls below: the completed line and the past puzzle's controls
    // stay hidden while it is set, and applyWaitingTaps would apply nothing.
    judging_ = false;
    setInteractableButtons(true);
    showAnswersState();
    if (isFinish()) showCompleted();
    // Comes last, since a waiting answer can start the next pause at once and lock the buttons
    // again; any step after it would disturb that pause.
    applyWaitingTaps();
}

// ---- The panel of found words ----

CanvasGameLetra::Progress CanvasGameLetra::progress() const {
    // A level without a list gives the empty progress, whose target of 0 keeps the bar at zero.
    if (!level_.hasList()) return {};
    return {level_.target(), level_.found(), level_.foundWords(), level_.score()};
}

void CanvasGameLetra::actualitzarTaulerEncerts() {
    if (level_.mode() == GameMode::Daily) showWhichLevel();
    const Progress p = progress();
    if (engine::Text* counter = textNEncerts.get())
        counter->setText(std::to_string(p.found) + " / " + std::to_string(p.target));
    const FoundWords split = level_.split();
    // With the answers shown the panel also needs the words left and the board's letters, so lg is
    // used only when there is a board.
    const bool shown = level_.answersShown() && hasBoard();
    const std::string listed = joinedAsStored(split.listed);
    const WordSpelling::Shown spelled = WordSpelling::of(Idioma::getIdioma());
    const std::string lletres = Idioma::getText(lletresTag);
    // The words are spelled once, for the panel and for the ear.
    spokenGroups_ = panelGroups(listed, lletres, spelled);
    // The groups are built in either case, because they also serve the spoken list; with the
    // answers shown, just the panel's text comes from PastAnswers.
    std::string panel = shown ? PastAnswers::panelText(listed, level_.wordsLeft(), lg->letters, lletres,
                                                       Idioma::getText(PastAnswers::noteTag), spelled)
                              : groupsText(spokenGroups_);
    if (!split.bonus.empty()) {
        const std::string heading = bonusHeading(split.bonus.size());
        std::vector<std::string> bonus = sortedShown(split.bonus, spelled);
        panel += bonusLine(heading, bonus);
        // Added after the panel text has been made from the groups; added earlier, the bonus words
        // would appear twice in it.
        spokenGroups_.push_back({heading, std::move(bonus)});
    }
    if (engine::Text* words = textParaules.get()) words->setText(panel);
    showAnswersState();
    // Measured from the finished text, bonus words included, so the scroll area reaches the last
    // line.
    fitPanel(panel);
    // A level that does not exist has no words to complete.
    const float filled = p.target > 0 ? static_cast<float>(p.found) / static_cast<float>(p.target) : 0.0f;
    if (engine::Image* bar = imagePercentatgeEncert.get()) bar->setFillAmount(filled);
    if (engine::Text* score = textScore.get()) score->setText(std::to_string(p.score));
    if (isFinish()) showCompleted();
}

// Splits "ARTS, STAR" at the blanks, strips the commas and gathers the words by letter count,
// shortest first. Lengths below kMinLength get no group, which also removes the empty element that
// a text without words leaves behind.
std::vector<engine::SpokenList::Group> CanvasGameLetra::panelGroups(std::string_view foundWords,
                                                                    const std::string& lletres,
                                                                    const WordSpelling::Shown& shown) {
    std::vector<std::string> elements = splitAtBlanks(foundWords);
    for (std::string& element : elements) std::erase(element, ',');
    // Sorted and counted as typed, so DÍA stands where DIA would.
    std::sort(elements.begin(), elements.end());
    // Read by the index of `elements`, so `shown` must keep the order and number of the words;
    // sorting has to be done before it.
    const std::vector<std::string> texts = shown(elements);
    // Every length has its group, however long the word.
    std::map<std::size_t, std::vector<std::string>> groups;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        groups[AnswerJudge::letterCount(elements[i])].push_back(texts[i]);
    }
    std::vector<engine::SpokenList::Group> out;
    for (auto& [length, words] : groups) {
        if (length < static_cast<std::size_t>(AnswerJudge::kMinLength)) continue;
        // The words are moved out of the map, which is not used again.
        out.push_back({std::to_string(length) + " " + lletres, std::move(words)});
    }
    return out;
}

std::string CanvasGameLetra::panelText(std::string_view foundWords, const std::string& lletres,
                                       const WordSpelling::Shown& shown) {
    return groupsText(panelGroups(foundWords, lletres, shown));
}

std::string CanvasGameLetra::bonusText(std::vector<std::string> bonus, const std::string& heading,
                                       const WordSpelling::Shown& shown) {
    return bonus.empty() ? "" : bonusLine(heading, sortedShown(std::move(bonus), shown));
}

// The singular has its own text; other counts go into the plural one as {n}. Both callers here
// skip an empty list, so 0 is not asked for.
std::string CanvasGameLetra::bonusHeading(std::size_t count) {
    if (count == 1) return Idioma::getText(bonusWordTag);
    return Idioma::getText(bonusWordsTag, {{"n", std::to_string(count)}});
}

float CanvasGameLetra::panelHeight(std::string_view text, float width, int fontSize) {
    // Half a line below the last keeps it clear of the panel's rounded edge.
    const float wrapped = WrappedTextEstimate::height(text, width, fontSize, false) +
                          WrappedTextEstimate::lineHeight(fontSize) / 2.0f;
    // Rounded up so the last line is not cut by a fraction: 300.2 becomes 301. A short text still
    // gets minPanelHeight.
    return std::max(static_cast<float>(minPanelHeight), std::ceil(wrapped));
}

void CanvasGameLetra::fitPanel(const std::string& text) {
    engine::Object* content = contentScroll.get();
    if (!content) return;
    const engine::Text* words = textParaules.get();
    // The wrapping width is that of the text widget, as lines break there; the content's width and
    // font size 40 stand in when there is no widget.
    const float width = words ? words->gameObject().transform().size.x : content->transform().size.x;
    const float height = panelHeight(text, width, words ? words->fontSize() : 40);
    const engine::Object* viewport = content->parent();
    // The content takes the viewport's width and the measured height, so it scrolls up and down
    // only. Without a viewport it keeps its own width.
    content->transform().size = {viewport ? viewport->transform().size.x : content->transform().size.x, height};
    // The text is as tall as the content, so it grows with it from the top.
    if (words && words->gameObject().parent() == content) {
        engine::Transform& t = words->gameObject().transform();
        t.localPosition.y = 0.0f;
        t.size.y = height;
    }
    if (viewport) {
        // The scroller is given the new height as well, so its range matches the resized content.
        if (auto* scroll = viewport->getComponent<engine::ScrollRect>()) scroll->setContentHeight(height);
    }
}

// ---- Completion ----

bool CanvasGameLetra::isFinish() const {
    // Without a board the level never counts as finished, whatever the stored progress says.
    return hasBoard() && level_.complete();
}

void CanvasGameLetra::showCompleted() {
    setCompletedControls(true);
    // The letter keys stay visible on a completed board, unlike the controls swapped above, so
    // they have to be locked.
    lockLetterKeys();
}

void CanvasGameLetra::setCompletedControls(bool completed) {
    if (engine::Button* complet = buttonComplet.get()) complet->gameObject().setActive(completed);
    // These controls show exactly when the completed button does not. The hint button is switched
    // back on here too, which is why the check for shown answers has to follow.
    for (const engine::Ref<engine::Button>& ref : {buttonDeleteOneLetter, buttonHelp, buttonAnswer, buttonShuffle, buttonDeleteAll})
        if (engine::Button* button = ref.get()) button->gameObject().setActive(!completed);
    // Answers shown are no hint to sell.
    if (engine::Button* help = buttonHelp.get())
        if (level_.answersShown()) help->gameObject().setActive(false);
    // The line waits for the accepted word's points to go.
    if (engine::Text* line = textComplete.get()) {
        line->setText(Idioma::getTextUp(levelCompleteTag));
        line->gameObject().setActive(completed && !judging_);
    }
}

void CanvasGameLetra::lockLetterKeys() {
    for (const auto& key : buttonsLletres)
        if (engine::Button* button = key.get()) button->setInteractable(false);
}

void CanvasGameLetra::setInteractableButtons(bool isInteractable) {
    // Starts at the root of the tree, so buttons outside this component's own object are switched
    // as well.
    for (engine::Button* button : rootOf(gameObject()).getComponentsInChildren<engine::Button>(true))
        button->setInteractable(isInteractable);
    if (!isInteractable) return;
    // The sweep above has just opened every button it found, so the locks of a completed or absent
    // board are put back. Before the first deal lg is null and nothing is locked here.
    if (isFinish()) {
        showCompleted();
    } else if (lg && !hasBoard()) {
        lockLetterKeys();
    }
}

void CanvasGameLetra::goFinishGame() {
    FullBanner::showInterstitial();
    SceneManagerTarno::openSceneStatic(finishScene);
}

// ---- Hints ----

void CanvasGameLetra::buttonClickHelp() {
    // Worked out before the coins are touched, and the same list goes to the routine, so the hint
    // shows a word that was still missing when it was paid for.
    std::vector<std::string> words = wordsToReveal();
    // Nothing to reveal is nothing to sell.
    if (words.empty()) {
        toast(noWordsLeftTag);
        return;
    }
    if (!CoinsHelper::haveCoins(coinsAjuda)) {
        toast(noCoinsTag);
        return;
    }
    {
        // The coins and everything the hint stores go in one write.
        engine::PreferenceGroup group(engine::prefs());
        CoinsHelper::downCoins(coinsAjuda);
    }
    if (engine::Text* price = textCoinsAjuda.get()) price->setText(std::to_string(coinsAjuda));
    startRoutine(setRandomParaula(std::move(words)));
}

std::vector<std::string> CanvasGameLetra::wordsToReveal() const {
    // Each of these cases gives an empty list, which buttonClickHelp answers with a message and
    // without taking coins.
    if (!hasBoard() || !level_.hasList() || level_.answersShown()) return {};
    return level_.wordsLeft();
}

void CanvasGameLetra::showAnswers() {
    if (!hasBoard() || !level_.isPast()) return;
    // Set before the panel is redrawn, since the panel and the hint button both ask level_ whether
    // the answers are shown.
    level_.showAnswers();
    actualitzarTaulerEncerts();
    setCompletedControls(isFinish());
}

void CanvasGameLetra::showAnswersState() {
    const bool past = hasBoard() && level_.isPast();
    // A past puzzle has either the button or the line, not both: the button until the answers are
    // shown, the line afterwards. Other levels have neither.
    const bool shown = past && level_.answersShown();
    // The message line is the answer's while it is judged, and the
    // completed board's once every word is found.
    const bool lineFree = !judging_ && !isFinish();
    if (engine::Button* button = buttonShowAnswers.get()) button->gameObject().setActive(past && !shown && lineFree);
    if (engine::Text* line = textAnswersShown.get()) line->gameObject().setActive(shown && lineFree);
    if (engine::Button* help = buttonHelp.get())
        if (shown) help->gameObject().setActive(false);
}

// The list is taken by value because the routine outlives the call that starts it; a reference
// would dangle after the first wait.
engine::Routine CanvasGameLetra::setRandomParaula(std::vector<std::string> typed) {
    const std::vector<std::string> words = WordSpelling::shown(typed, Idioma::getIdioma());
    // Fills the field hintDraws times with a random word, and the last draw stays as the hint.
    // Draws are independent, so the same word can come up twice. The list must not be empty;
    // buttonClickHelp returns before starting this when it is.
    for (int i = 0; i < hintDraws; ++i) {
        co_await engine::waitSeconds(hintDrawSeconds);
        const int pick = engine::ctx().random().range(0, static_cast<int>(words.size()));
        if (TextUser* field = textUser.get()) field->setText(words[static_cast<std::size_t>(pick)]);
    }
}

void CanvasGameLetra::toast(const std::string& tag) { Util::showToast(*this, Idioma::getText(tag), Util::toastSeconds); }

// ---- Shuffling, sounds and the solution line ----

void CanvasGameLetra::buttonShuffleLetters() {
    playKey();
    if (!lg) return;
    lg->shuffleArray();
    // The labels have to follow the new order, because a tap adds the text of its label. Shuffling
    // leaves the typed word as it is.
    labelLetters();
    SpokenMode::say(SpokenMode::boardText(lg->letters));
}

void CanvasGameLetra::playKey() { play(neutral); }

void CanvasGameLetra::play(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (engine::AudioSource* source = FSXSource.get()) ComponentSo::Play(*source, clip);
}

bool CanvasGameLetra::dictionaryHolds(const std::string& word) {
    // The lookup set from outside comes first, as in buttonClickAnswer; otherwise the dictionary
    // database is asked and may throw SqliteException.
    if (existParaula) return existParaula(word);
    return QuerysBDD::existParaula(word);
}

void CanvasGameLetra::checkAnswer() {
    bool holds = false;
    try {
        // A failed lookup leaves `holds` false: the message names a full disk or a dictionary
        // error, and the field is then reset and the buttons opened as for an unknown word.
        holds = dictionaryHolds(textUser ? textUser->getText() : "");
    } catch (const SqliteException& e) {
        const auto verdict = e.diskFull() ? AnswerJudge::Verdict::DiskFull : AnswerJudge::Verdict::DictionaryError;
        if (engine::Text* message = textMessage.get()) message->setText(Idioma::getTextUp(std::string(AnswerJudge::tagOf(verdict))));
    }
    if (holds) {
        showSolutionLine(true);
        return;
    }
    if (TextUser* field = textUser.get()) field->initializeText();
    setInteractableButtons(true);
}

void CanvasGameLetra::showSolutionLine(bool isWin) {
    if (isWin) {
        play(success);
        // The routine waits first, so the success sound is heard while the old board still stands.
        startRoutine(loadNewBoard());
    } else {
        play(gameOver);
        startRoutine(finishGame());
    }
}

engine::Routine CanvasGameLetra::loadNewBoard() {
    co_await engine::waitSeconds(newBoardSeconds);
    // Deals again for the level read in onStart; level_ is not read anew here.
    setNewPregunta();
}

engine::Routine CanvasGameLetra::finishGame() {
    // Locked before the wait, so no tap can act on the board between the closing sound and the
    // change of scene.
    setInteractableButtons(false);
    co_await engine::waitSeconds(finishGameSeconds);
    goFinishGame();
}
