/*
 * Keeps a label's content and style as plain values, starting as an empty, black, centred,
 * non-bold text of size 40. The getters are inline reads; the setters are defined out of line
 * because they also report the change to the world.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label. The text is UTF-8; "\n" breaks lines.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    Color color() const { return color_; }
    void setColor(Color color);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign align);
    bool bold() const { return bold_; }
    void setBold(bool bold);

private:
    std::string text_;
    Color color_ = Color::black();
    int fontSize_ = 40;
    TextAlign alignment_ = TextAlign::Center;
    bool bold_ = false;
};

}  // namespace engine
