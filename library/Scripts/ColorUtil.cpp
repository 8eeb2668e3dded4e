/*
 * Turns hexadecimal text into colours and paints the states of buttons. Text is stripped of its
 * prefixes and checked as a whole before a channel is read, so the parsing helper works on valid
 * digits alone. The one-colour button method derives its shades and hands them to the four-colour
 * one.
 */
#include "library/Scripts/ColorUtil.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "library/Scripts/Logs.h"

namespace {

void eraseAll(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

bool isHexDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Reads the two digits at `at` as 0..255 and scales them to 0..1: "80" is 128 and gives about
// 0.502. The caller checks the digits first, because std::stoi throws on text that is no number.
float channel(const std::string& hex, std::size_t at) {
    return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
}

// Channels stay in 0..1 when a dark colour is darkened further.
engine::Color darker(engine::Color c, float amount) {
    // Taking 0.22 from a channel of 0.1 would give -0.12, which is held at 0.
    auto down = [amount](float v) { return std::clamp(v - amount, 0.0f, 1.0f); };
    return {down(c.r), down(c.g), down(c.b), c.a};
}

}  // namespace

engine::Color ColorUtil::hexToColor(std::string hex) {
    eraseAll(hex, "0x");
    eraseAll(hex, "#");
    if ((hex.size() != 6 && hex.size() != 8) || !isHexDigits(hex)) {
        Logs::error("ColorUtil.hexToColor: not a colour: '" + hex + "'");
        return engine::Color::white();
    }
    const float alpha = hex.size() == 8 ? channel(hex, 6) : 1.0f;
    return {channel(hex, 0), channel(hex, 2), channel(hex, 4), alpha};
}

void ColorUtil::setColorToButton(engine::Color c, engine::Button& b) {
    setColorsToButton(c, darker(c, 0.04f), darker(c, 0.22f), c, b);
}

void ColorUtil::setColorsToButton(engine::Color nc, engine::Color hc, engine::Color pc, engine::Color dc,
                                  engine::Button& b) {
    engine::ColorBlock block = b.colors();
    block.normalColor = nc;
    block.highlightedColor = hc;
    block.pressedColor = pc;
    block.selectedColor = dc;
    block.disabledColor = dc;
    b.setColors(block);
}
