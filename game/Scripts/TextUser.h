#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The word field of the board: the letters the player has tapped, the
// erase buttons, and the green or red flash of its background after an
// answer. It sits on the field's background image.
class TextUser : public engine::Component {
public:
    engine::Ref<engine::Text> textUser;
    // The key sound, played on every add and erase.
    std::shared_ptr<const engine::AudioClip> neutral;
    engine::Ref<engine::AudioSource> FSXSource;
    // Taken from the same object when the component starts.
    engine::Ref<engine::Image> imageBackground;
    // Flash state: 0 none, 1 wrong (red), 2 right (green).
    int changeColor = 0;
    float timeChangeColor = 0.0f;

    static constexpr float flashSeconds = 0.5f;
    // The flashes are the palette's rightFlash and wrongFlash.
    static constexpr engine::Color restColor = engine::Color::white();

    // The typed word: the field's text without blanks and "_".
    std::string getText() const;
    // Appends the letter in upper case, unless the word would pass
    // maxUnits: no board holds a longer word.
    void setLetter(const std::string& letter);
    // Bound to a letter button; `text` is the label that shows its letter.
    void buttonAddLetter(const engine::Text& text);
    // Removes the last character (not the last letter unit: L·L leaves L·).
    void buttonEreseLetter();
    void buttonEreseAll();
    // Empties the field without a sound.
    void initializeText();
    // Shows `text` as it is.
    void setText(const std::string& text);
    void animationCorrect();
    void animationIncorrect();
    // The key sound of a letter tap.
    void playKey();

    // Whether a colour is white within the flash's tolerance.
    static bool isWhite(engine::Color c);

    // The longest word the field takes, in UTF-16 units.
    static constexpr std::size_t maxUnits = 32;
    // Up to this many characters the word shows at the field's own size;
    // a longer one is set smaller, in step, so it never reaches the edges.
    static constexpr std::size_t fullSizeCharacters = 14;
    // The field's font size for a word of that many characters.
    static int fontSizeFor(std::size_t characters, int fullSize);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void showWord(const std::string& word);

    // The field's own font size, taken when the word is first shown.
    int fullFontSize_ = 0;
};
