#pragma once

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
    static constexpr engine::Color rightColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color restColor = engine::Color::white();
    // The wrong flash, "FF4E4E".
    static engine::Color wrongColor();

    // The typed word: the field's text without blanks and "_".
    std::string getText() const;
    // Appends the letter in upper case.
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

    // Whether a colour is white within the flash's tolerance.
    static bool isWhite(engine::Color c);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void playKey();
    void showWord(const std::string& word);
};
