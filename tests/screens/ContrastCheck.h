#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/DisplayList.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"

namespace septet_test {

// Reads a frame's display list as the player's eye would, and lists what
// is hard to tell apart from what lies under it, by the contrast ratio of
// the Web Content Accessibility Guidelines 2.1 (level AA, or AAA when asked):
// - a text, its colour against the colours drawn under its centre: 4.5:1,
//   or 3:1 for large text, 24 px and over or 18.66 px and over in bold
//   (AAA: 7:1, or 4.5:1);
// - a control (a button's rectangle), its fill or its outline against what
//   lies around it: 3:1.
// Pixel sizes count in CSS pixels, one of which is `cssPixel` output
// pixels: a phone's 360 x 640 window is 360 x 640 CSS pixels.
// Controls that cannot be pressed and their texts are exempt, as the
// guidelines exempt inactive components; so is whatever lies under a
// shade over the whole screen (an open dialog covers it) or under an
// opaque rectangle. Pictures' own colours are not read: a text or a
// control on a picture is listed as such.
class ContrastCheck {
public:
    static constexpr float textRatio = 4.5f;
    static constexpr float largeTextRatio = 3.0f;
    static constexpr float controlRatio = 3.0f;
    // What texts need at the guidelines' enhanced level (AAA); controls
    // need 3:1 at either level.
    static constexpr float enhancedTextRatio = 7.0f;
    static constexpr float enhancedLargeTextRatio = 4.5f;
    enum class Level { AA, AAA };

    // The relative luminance of a colour as the renderer paints it (each
    // channel rounded to a byte).
    static double luminance(engine::Color c) {
        auto linear = [](float channel) {
            const double v = std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    }
    static double ratio(engine::Color a, engine::Color b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    static engine::Color over(engine::Color top, engine::Color under) {
        const float a = std::clamp(top.a, 0.0f, 1.0f);
        return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1.0f};
    }

    ContrastCheck(float cssPixel, engine::TextMetrics& metrics, Level level = Level::AA)
        : cssPixel_(cssPixel), metrics_(metrics), level_(level) {}

    std::vector<std::string> check(const engine::DisplayList& list) const {
        std::vector<std::string> faults;
        const auto& items = list.items();
        const auto& owners = list.owners();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::Object* owner = owners[i];
            if (!owner || inactive(*owner)) continue;
            const engine::DrawItem& item = items[i];
            const bool text = item.kind == engine::DrawItem::Kind::Text;
            const engine::Button* button = owner->getComponent<engine::Button>();
            // A control is judged at its fill, the last rectangle drawn for it.
            const bool control = !text && button && (i + 1 == items.size() || owners[i + 1] != owner ||
                                                     items[i + 1].kind == engine::DrawItem::Kind::Text);
            if (!text && !control) continue;
            const PixelPoint at = centre(item);
            if (coversScreen(list, item) || hiddenLater(list, i, at)) continue;
            // Under a control: what was drawn before its outline.
            std::size_t first = i;
            if (control && i > 0 && owners[i - 1] == owner && items[i - 1].kind != engine::DrawItem::Kind::Text)
                first = i - 1;
            std::string picture;
            const engine::Color under = underAt(list, first, at, picture);
            const std::string name = owner->path() + (text ? " \"" + item.text + "\"" : "");
            if (!picture.empty() || item.kind == engine::DrawItem::Kind::Picture) {
                if (text) faults.push_back(name + ": lies on the picture " + picture + ", whose colours are unknown");
                continue;
            }
            if (text) {
                const bool enhanced = level_ == Level::AAA;
                const double need = large(item) ? (enhanced ? enhancedLargeTextRatio : largeTextRatio)
                                                : (enhanced ? enhancedTextRatio : textRatio);
                const double got = ratio(over(item.color, under), under);
                if (got < need) faults.push_back(name + ": " + describe(got) + " against " + hex(under) + ", needs " +
                                                 describe(need));
                continue;
            }
            double got = ratio(over(item.color, under), under);
            if (first != i) got = std::max(got, ratio(over(items[first].color, under), under));
            if (got < controlRatio)
                faults.push_back(name + ": " + describe(got) + " against " + hex(under) + ", needs " +
                                 describe(controlRatio));
        }
        return faults;
    }

private:
    struct PixelPoint {
        float x, y;
    };

    static PixelPoint centre(const engine::DrawItem& item) {
        const engine::PixelRect seen = item.rect.intersect(item.clip);
        return {seen.x + seen.w / 2.0f, seen.y + seen.h / 2.0f};
    }

    // A control that cannot be pressed, or a text on one.
    static bool inactive(const engine::Object& object) {
        for (const engine::Object* o = &object; o; o = o->parent())
            if (const auto* button = o->getComponent<engine::Button>(); button && !button->interactable()) return true;
        return false;
    }

    bool large(const engine::DrawItem& item) const {
        const auto set = engine::TextLayout::fit(item.text, item.rect.w, item.rect.h,
                                                 static_cast<int>(std::lround(item.fontPixels)), item.bold, metrics_);
        const float css = static_cast<float>(set.pixels) / cssPixel_;
        return css >= (item.bold ? 18.66f : 24.0f);
    }

    static bool covers(const engine::DrawItem& item, PixelPoint p) {
        if (item.kind == engine::DrawItem::Kind::Text) return false;
        engine::PixelRect seen = item.rect.intersect(item.clip);
        if (item.fill < 1.0f) seen = seen.intersect({item.rect.x, item.rect.y, item.rect.w * item.fill, item.rect.h});
        if (!seen.contains(p.x, p.y)) return false;
        const float r = std::min({item.cornerRadius, item.rect.w / 2.0f, item.rect.h / 2.0f});
        if (r < 0.5f) return true;
        // Outside a rounded corner's quarter circle.
        const float cx = std::clamp(p.x, item.rect.x + r, item.rect.right() - r);
        const float cy = std::clamp(p.y, item.rect.y + r, item.rect.bottom() - r);
        return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= r * r;
    }

    // A shade over the whole screen drawn after the item: a dialog is open over it.
    static bool coversScreen(const engine::DisplayList& list, const engine::DrawItem& item) {
        const engine::PixelRect canvas = list.letterbox().canvas();
        bool after = false;
        for (const engine::DrawItem& later : list.items()) {
            if (&later == &item) {
                after = true;
                continue;
            }
            if (after && later.kind == engine::DrawItem::Kind::Rectangle && later.rect.x <= canvas.x + 1 &&
                later.rect.y <= canvas.y + 1 && later.rect.right() >= canvas.right() - 1 &&
                later.rect.bottom() >= canvas.bottom() - 1)
                return true;
        }
        return false;
    }

    static bool hiddenLater(const engine::DisplayList& list, std::size_t index, PixelPoint p) {
        const auto& items = list.items();
        const auto* owner = list.owners()[index];
        for (std::size_t j = index + 1; j < items.size(); ++j)
            if (list.owners()[j] != owner && items[j].color.a >= 1.0f && covers(items[j], p)) return true;
        return false;
    }

    static engine::Color underAt(const engine::DisplayList& list, std::size_t before, PixelPoint p,
                                 std::string& picture) {
        engine::Color under{0.07f, 0.07f, 0.09f, 1.0f};  // the bars round the canvas
        const auto& items = list.items();
        for (std::size_t j = 0; j < before; ++j) {
            if (!covers(items[j], p)) continue;
            if (items[j].kind == engine::DrawItem::Kind::Picture) {
                picture = items[j].sprite;
                continue;
            }
            under = over(items[j].color, under);
            if (items[j].color.a >= 1.0f) picture.clear();
        }
        return under;
    }

    static std::string describe(double ratio) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f:1", ratio);
        return text;
    }
    static std::string hex(engine::Color c) {
        auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        char text[8];
        std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
        return text;
    }

    float cssPixel_;
    engine::TextMetrics& metrics_;
    Level level_;
};

}  // namespace septet_test
