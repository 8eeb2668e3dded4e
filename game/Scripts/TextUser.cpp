/*
 * The text field itself holds the typed word: an edit reads it back through getText(), changes it
 * and hands it to showWord(), which also fits the font size. The flash runs apart from that. An
 * animation call sets changeColor and zeroes the timer, and onUpdate() colours the background and
 * later brings the white back.
 */
#include "game/Scripts/TextUser.h"

#include <algorithm>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "game/BDD/WordText.h"
#include "game/Screens/Palette.h"
#include "library/Scripts/Components/ComponentSo.h"

namespace {
// Compared with a sum of squares, so one channel alone may be off by about 0.00001.
constexpr float whiteTolerance = 1e-10f;
}  // namespace

bool TextUser::isWhite(engine::Color c) {
    auto sq = [](float v) { return (v - 1.0f) * (v - 1.0f); };
    return sq(c.r) + sq(c.g) + sq(c.b) + sq(c.a) < whiteTolerance;
}

std::string TextUser::getText() const {
    const engine::Text* field = textUser.get();
    if (!field) return "";
    std::string word = field->text();
    std::erase_if(word, [](char c) { return c == ' ' || c == '_'; });
    return word;
}

void TextUser::setLetter(const std::string& letter) {
    const std::string word = getText() + WordText::toUpper(letter);
    // The word then stays as it was, though buttonAddLetter() has already played the key sound.
    if (WordText::utf16Length(word) > maxUnits) return;
    showWord(word);
}

int TextUser::fontSizeFor(std::size_t characters, int fullSize) {
    if (characters <= fullSizeCharacters) return fullSize;
    // 28 characters at size 40 give 40 * 14 / 28 = 20. Multiplying first keeps the integer
    // division from losing the ratio.
    return std::max(1, static_cast<int>(static_cast<std::size_t>(fullSize) * fullSizeCharacters / characters));
}

void TextUser::buttonAddLetter(const engine::Text& text) {
    playKey();
    setLetter(text.text());
}

void TextUser::buttonEreseLetter() {
    std::string word = getText();
    if (!word.empty()) {
        std::vector<std::string> chars = WordText::characters(word);
        // A character may take several bytes, so the cut is as long as the last one.
        word.resize(word.size() - chars.back().size());
        playKey();
    }
    showWord(word);
}

void TextUser::buttonEreseAll() {
    playKey();
    showWord("");
}

void TextUser::initializeText() { showWord(""); }

void TextUser::setText(const std::string& text) { showWord(text); }

void TextUser::animationCorrect() {
    changeColor = 2;
    timeChangeColor = 0.0f;
}

void TextUser::animationIncorrect() {
    changeColor = 1;
    timeChangeColor = 0.0f;
}

void TextUser::onStart() { imageBackground = gameObject().getComponent<engine::Image>(); }

void TextUser::onUpdate() {
    engine::Image* background = imageBackground.get();
    if (changeColor == 0) {
        if (background && !isWhite(background->color())) background->setColor(restColor);
        return;
    }
    timeChangeColor += engine::time().deltaTime();
    if (background && isWhite(background->color())) background->setColor(changeColor == 2 ? Palette::rightFlash : Palette::wrongFlash);
    // The white returns on the next update, through the branch above.
    if (timeChangeColor >= flashSeconds) changeColor = 0;
}

void TextUser::playKey() {
    if (engine::AudioSource* source = FSXSource.get()) ComponentSo::Play(*source, neutral);
}

void TextUser::showWord(const std::string& word) {
    engine::Text* field = textUser.get();
    if (!field) return;
    // Must be read before the first setFontSize(): later the field may hold a reduced size, and
    // shrinking from that would add up.
    if (fullFontSize_ == 0) fullFontSize_ = field->fontSize();
    field->setFontSize(fontSizeFor(WordText::characters(word).size(), fullFontSize_));
    field->setText(word);
}
