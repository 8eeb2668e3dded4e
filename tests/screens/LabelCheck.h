#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Letterbox.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace septet_test {

// Lays out every label under a root object as the renderer would at one
// output size, with the real font, and lists the labels that do not read
// well there:
// - a button's label wraps onto a second line, is set smaller than its
//   size or than the labels of the buttons beside it (same parent, same
//   height, same line), is wider than its box (the box keeps it off the
//   button's edges), or is set below the smallest size for a button;
// - any other label overflows its box, or is set below the smallest
//   readable size;
// - at the player's own text size, a label's set text reaches past the
//   rounded corners of the panel it sits on (a round button's text cut by
//   its edge).
// Hidden objects count too: what a screen shows later must fit as well.
class LabelCheck {
public:
    // The smallest text sizes, in canvas units: 12 and 14 pixels at 360 x 640.
    static constexpr float smallestUnits = 36.0f;
    static constexpr float smallestButtonUnits = 42.0f;

    // With a text scale above 1 (the player's larger text) every label is
    // asked for at that much its size and set as the painters set it
    // (TextLayout::fitLarger): one whose box is too small may be set smaller
    // again, never below its own size; buttons side by side may then differ.
    LabelCheck(int outputWidth, int outputHeight, engine::TextMetrics& metrics, float textScale = 1.0f)
        : box_(outputWidth, outputHeight), metrics_(metrics), textScale_(textScale) {}

    // One line per label that fails, naming its path and its text.
    std::vector<std::string> check(const engine::Object& root) const {
        std::vector<std::string> faults;
        std::map<Row, std::vector<SetLabel>> rows;
        visit(root, {1.0f, 1.0f}, faults, rows);
        for (const auto& [row, labels] : rows) {
            int largest = 0;
            for (const SetLabel& label : labels) largest = std::max(largest, label.pixels);
            for (const SetLabel& label : labels)
                if (label.pixels < largest)
                    faults.push_back(label.name + ": is set at " + std::to_string(label.pixels) +
                                     " px beside buttons set at " + std::to_string(largest) + " px");
        }
        return faults;
    }

private:
    // Buttons side by side: one parent, one height, one line.
    using Row = std::tuple<const engine::Object*, long, long>;
    struct SetLabel {
        std::string name;
        int pixels;
    };

    void visit(const engine::Object& object, engine::Vec2 scale, std::vector<std::string>& faults,
               std::map<Row, std::vector<SetLabel>>& rows) const {
        const engine::Vec2 own{scale.x * object.transform().localScale.x, scale.y * object.transform().localScale.y};
        if (const auto* text = object.getComponent<engine::Text>()) checkLabel(object, *text, own, faults, rows);
        for (const auto& child : object.children()) visit(*child, own, faults, rows);
    }

    // The button a label names: its own object's, or its parent's when the
    // label is the button's "Text". Other texts on a button (the parts of
    // a level's card) are plain labels.
    static const engine::Object* buttonOf(const engine::Object& object) {
        if (object.getComponent<engine::Button>()) return &object;
        const engine::Object* parent = object.parent();
        if (parent && parent->getComponent<engine::Button>() && object.name() == "Text") return parent;
        return nullptr;
    }

    void checkLabel(const engine::Object& object, const engine::Text& text, engine::Vec2 scale,
                    std::vector<std::string>& faults, std::map<Row, std::vector<SetLabel>>& rows) const {
        if (text.text().empty()) return;
        // Rounded as the text painter rounds them.
        const float unit = box_.scale();
        const int own = std::max(1, static_cast<int>(std::lround(text.fontSize() * std::abs(scale.y) * unit)));
        const int pixels = std::max(1, static_cast<int>(std::lround(text.fontSize() * std::abs(scale.y) * unit * textScale_)));
        const float width = std::round(object.transform().size.x * std::abs(scale.x) * unit);
        const float height = std::round(object.transform().size.y * std::abs(scale.y) * unit);
        const auto set = engine::TextLayout::fitLarger(text.text(), width, height, pixels, own, text.bold(), metrics_);
        const std::string name = object.path() + " \"" + text.text() + "\"";
        auto fault = [&](const std::string& what) { faults.push_back(name + ": " + what); };

        const float blockHeight = set.lineHeight * static_cast<float>(set.lines.size());
        if (set.widest > width + 0.5f)
            fault("is " + std::to_string(std::lround(set.widest)) + " px wide in a box of " +
                  std::to_string(std::lround(width)));
        if (blockHeight > height + 0.5f)
            fault("is " + std::to_string(std::lround(blockHeight)) + " px high in a box of " +
                  std::to_string(std::lround(height)));
        const engine::Object* button = buttonOf(object);
        if (button) {
            const bool ownBreaks = text.text().find('\n') != std::string::npos;
            if (set.lines.size() > 1 && !ownBreaks)
                fault("wraps onto " + std::to_string(set.lines.size()) + " lines");
            if (set.pixels < own)
                fault("shrinks from " + std::to_string(own) + " px to " + std::to_string(set.pixels) + " px");
            const engine::Transform& place = button->transform();
            // Larger text grows each label as far as its own box allows.
            if (textScale_ <= 1.0f)
                rows[{button->parent(), std::lround(place.localPosition.y), std::lround(place.size.y)}].push_back(
                    {name, set.pixels});
        }
        // The ink of a line lies within the font's size; the line's leading does not.
        // Larger text grows each label to fill its own box, corners and all.
        const float inkHeight = static_cast<float>(set.pixels) * static_cast<float>(set.lines.size());
        if (textScale_ <= 1.0f && !insideRoundedParent(object, text, set.widest / (unit * std::abs(scale.x)), inkHeight / (unit * std::abs(scale.y))))
            fault("reaches past the rounded edge of " + object.parent()->name());
        const int smallest = static_cast<int>(std::floor((button ? smallestButtonUnits : smallestUnits) * unit));
        if (set.pixels < smallest)
            fault("is set at " + std::to_string(set.pixels) + " px, below " + std::to_string(smallest) + " px");
    }

    // Whether a text block of `width` x `height` layout units, placed in the
    // label's box as its alignment says, lies inside the rounded rectangle
    // of the panel under it (the parent's image, when it has rounded corners).
    static bool insideRoundedParent(const engine::Object& object, const engine::Text& text, float width, float height) {
        const engine::Object* parent = object.parent();
        const auto* image = parent ? parent->getComponent<engine::Image>() : nullptr;
        if (!image || image->cornerRadius() <= 0.0f || object.transform().localScale.x != 1.0f ||
            object.transform().localScale.y != 1.0f)
            return true;
        const engine::Vec2 box = object.transform().size;
        const float cx = object.transform().localPosition.x;
        const float cy = object.transform().localPosition.y;
        float left = cx - width / 2.0f;
        float top = cy + height / 2.0f;
        switch (text.alignment()) {
            case engine::TextAlign::TopLeft: case engine::TextAlign::Left: case engine::TextAlign::BottomLeft:
                left = cx - box.x / 2.0f; break;
            case engine::TextAlign::TopRight: case engine::TextAlign::Right: case engine::TextAlign::BottomRight:
                left = cx + box.x / 2.0f - width; break;
            default: break;
        }
        switch (text.alignment()) {
            case engine::TextAlign::TopLeft: case engine::TextAlign::Top: case engine::TextAlign::TopRight:
                top = cy + box.y / 2.0f; break;
            case engine::TextAlign::BottomLeft: case engine::TextAlign::Bottom: case engine::TextAlign::BottomRight:
                top = cy - box.y / 2.0f + height; break;
            default: break;
        }
        const float halfWidth = parent->transform().size.x / 2.0f;
        const float halfHeight = parent->transform().size.y / 2.0f;
        const float radius = std::min({image->cornerRadius(), halfWidth, halfHeight});
        for (const float x : {left, left + width})
            for (const float y : {top, top - height}) {
                const float ax = std::abs(x);
                const float ay = std::abs(y);
                // Past a straight edge is the label's own overflow, checked above.
                if (ax > halfWidth + 0.5f || ay > halfHeight + 0.5f) continue;
                const float dx = ax - (halfWidth - radius);
                const float dy = ay - (halfHeight - radius);
                if (dx > 0.0f && dy > 0.0f && std::hypot(dx, dy) > radius + 0.5f) return false;
            }
        return true;
    }

    engine::Letterbox box_;
    engine::TextMetrics& metrics_;
    float textScale_;
};

}  // namespace septet_test
