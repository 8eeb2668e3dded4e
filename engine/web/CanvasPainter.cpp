/*
 * A display list is painted item by item on the canvas's 2D context. fit() has to run before
 * draw(), because it finds the canvas and stores the context that the other JavaScript functions
 * use. draw() paints the bars over everything, then for each visible item sets a clip, draws a
 * text, picture or rectangle, and restores the context. Two caches spare repeated work: sized and
 * tinted pictures on the page, and text layouts in the painter; both are emptied whole when they
 * grow past a limit.
 */
#include "engine/web/CanvasPainter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

// The canvas and its 2D context, found once.
EM_JS(int, septet_canvas_fit, (int* size), {
    if (!Module.septetCanvas) {
        const canvas = Module["canvas"] || document.getElementById("canvas");
        Module.septetCanvas = {canvas: canvas, context: canvas.getContext("2d", {"alpha": false})};
    }
    const canvas = Module.septetCanvas.canvas;
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round(box.height * ratio));
    const changed = canvas.width !== width || canvas.height !== height;
    if (changed) {
        // Assigning a canvas's size wipes its contents and context state even when the value is
        // the same, so it is done only on a real change.
        canvas.width = width;
        canvas.height = height;
    }
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
    return changed ? 1 : 0;
});

// Resets the transform and opacity first, so the fill covers the whole canvas opaquely whatever
// was set before.
EM_JS(void, septet_canvas_clear, (float r, float g, float b), {
    const c = Module.septetCanvas.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = "rgb(" + r + "," + g + "," + b + ")";
    c.fillRect(0, 0, Module.septetCanvas.canvas.width, Module.septetCanvas.canvas.height);
});

// Every item is drawn inside save/restore with its clip; the path of a
// rounded rectangle is shared with the pictures.
EM_JS(void, septet_canvas_begin_item, (int cx, int cy, int cw, int ch), {
    const c = Module.septetCanvas.context;
    c.save();
    c.beginPath();
    c.rect(cx, cy, cw, ch);
    c.clip();
    if (!Module.septetRoundedPath) {
        // Starts just right of the top left corner and goes clockwise, each arcTo drawing one side
        // and the corner at its end. It is defined on the first item begun, so rectangles and
        // pictures must be drawn between begin and end.
        Module.septetRoundedPath = function(context, x, y, w, h, r) {
            context.beginPath();
            context.moveTo(x + r, y);
            context.arcTo(x + w, y, x + w, y + h, r);
            context.arcTo(x + w, y + h, x, y + h, r);
            context.arcTo(x, y + h, x, y, r);
            context.arcTo(x, y, x + w, y, r);
            context.closePath();
        };
    }
});

// Takes off the clip together with the opacity and mirroring a picture may have set; each begun
// item needs exactly one of these.
EM_JS(void, septet_canvas_end_item, (), { Module.septetCanvas.context.restore(); });

EM_JS(void, septet_canvas_rect, (int x, int y, int w, int h, int radius, float r, float g, float b, float a), {
    const c = Module.septetCanvas.context;
    c.fillStyle = "rgba(" + r + "," + g + "," + b + "," + a + ")";
    if (radius > 0) {
        Module.septetRoundedPath(c, x, y, w, h, radius);
        c.fill();
    } else {
        c.fillRect(x, y, w, h);
    }
});

// A picture at its drawn size, tinted and with rounded corners, is made
// once and kept (the desktop keeps such textures too).
EM_JS(int, septet_canvas_picture,
      (const char* keyText, int x, int y, int w, int h, int radius, float r, float g, float b, float a, int mirrored), {
    const key = UTF8ToString(keyText);
    const picture = Module.septetPictures && Module.septetPictures.get(key);
    if (!picture || w <= 0 || h <= 0) return 0;
    const made = Module.septetSizedPictures || (Module.septetSizedPictures = new Map());
    const sizedKey = key + "|" + w + "x" + h + "|" + radius + "|" + r + "," + g + "," + b;
    let sized = made.get(sizedKey);
    if (!sized) {
        // Emptying the map loses nothing for good: a picture still in use is made again at its
        // next draw.
        if (made.size >= 300) made.clear();
        sized = document.createElement("canvas");
        sized.width = w;
        sized.height = h;
        const s = sized.getContext("2d");
        s.imageSmoothingQuality = "high";
        s.drawImage(picture, 0, 0, w, h);
        // Multiplying by white changes nothing, so an untinted picture skips these steps.
        if (r !== 255 || g !== 255 || b !== 255) {
            // Multiplies the colours, then puts the picture's own alpha back.
            s.globalCompositeOperation = "multiply";
            s.fillStyle = "rgb(" + r + "," + g + "," + b + ")";
            s.fillRect(0, 0, w, h);
            s.globalCompositeOperation = "destination-in";
            // The opaque fill above also coloured the see-through parts. Keeping only what
            // overlaps the picture brings a pixel of alpha 0.5, made solid by the fill, back to
            // 0.5.
            s.drawImage(picture, 0, 0, w, h);
        }
        if (radius > 0) {
            // Keeps only what lies inside the rounded path, which cuts off the corners.
            s.globalCompositeOperation = "destination-in";
            Module.septetRoundedPath(s, 0, 0, w, h, radius);
            s.fill();
        }
        // Opacity and mirroring are not in the key because they are applied at drawing, so a
        // fading picture reuses one copy instead of filling the map.
        made.set(sizedKey, sized);
    }
    const c = Module.septetCanvas.context;
    c.globalAlpha = a;
    if (mirrored) {
        // Moves the origin to the picture's right edge and flips x, so its column 0 lands at x + w
        // and its last column at x.
        c.translate(x + w, y);
        c.scale(-1, 1);
        c.drawImage(sized, 0, 0);
    } else {
        c.drawImage(sized, x, y);
    }
    return 1;
});

EM_JS(void, septet_canvas_text, (const char* text, int x, int baseline, int pixels, int bold, float r, float g, float b, float a), {
    const c = Module.septetCanvas.context;
    c.font = (bold ? "bold " : "") + pixels + "px " + Module.septetFontFamily;
    c.textBaseline = "alphabetic";
    c.fillStyle = "rgba(" + r + "," + g + "," + b + "," + a + ")";
    c.fillText(UTF8ToString(text), x, baseline);
});

namespace engine {

namespace {
int whole(float v) { return static_cast<int>(std::lround(v)); }
// Colour channels go to the page as 0 to 255, so 0.5 becomes 128; share() leaves opacity at 0 to
// 1, as CSS expects.
float byte(float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f); }
float share(float channel) { return std::clamp(channel, 0.0f, 1.0f); }

struct WholeRect {
    int x, y, w, h;
};
WholeRect wholePixels(const PixelRect& r) {
    const int left = whole(r.x);
    const int top = whole(r.y);
    return {left, top, whole(r.right()) - left, whole(r.bottom()) - top};
}

}  // namespace

bool CanvasPainter::fit(int& width, int& height) {
    int size[2] = {1, 1};
    const bool changed = septet_canvas_fit(size) != 0;
    width = size[0];
    height = size[1];
    return changed;
}

void CanvasPainter::draw(const DisplayList& list) {
    septet_canvas_clear(byte(barColor.r), byte(barColor.g), byte(barColor.b));
    for (const DrawItem& item : list.items()) {
        PixelRect clip = item.clip;
        // A partial fill narrows the clip from the right and leaves the rectangle alone, so the
        // picture is cut, not squeezed: 200 wide at 0.25 shows its left 50.
        if (item.kind != DrawItem::Kind::Text && item.fill < 1.0f)
            clip = clip.intersect({item.rect.x, item.rect.y, item.rect.w * item.fill, item.rect.h});
        const WholeRect c = wholePixels(clip);
        // Must come before the item is begun, since skipping here bypasses the matching end call.
        if (c.w <= 0 || c.h <= 0) continue;
        septet_canvas_begin_item(c.x, c.y, c.w, c.h);
        if (item.kind == DrawItem::Kind::Text) {
            drawText(item);
            septet_canvas_end_item();
            continue;
        }
        const WholeRect r = wholePixels(item.rect);
        bool drawn = false;
        if (item.kind == DrawItem::Kind::Picture) {
            const std::string& key = pictures_.key(item.sprite);
            // Stays false both for an empty key and when the page has no such picture, which leads
            // to the rectangle below.
            drawn = !key.empty() && septet_canvas_picture(key.c_str(), r.x, r.y, r.w, r.h, std::max(0, whole(item.cornerRadius)),
                                                          byte(item.color.r), byte(item.color.g), byte(item.color.b),
                                                          share(item.color.a), item.mirrored ? 1 : 0);
        }
        // A missing picture is drawn as its plain rectangle.
        if (!drawn && r.w > 0 && r.h > 0) {
            // The radius is held to half the shorter side so that opposite corners don't overlap:
            // 16 on a 100 by 20 rectangle becomes 10. Below 0.5 the corners are square.
            const int radius = item.cornerRadius >= 0.5f ? std::clamp(whole(item.cornerRadius), 0, std::min(r.w, r.h) / 2) : 0;
            septet_canvas_rect(r.x, r.y, r.w, r.h, radius, byte(item.color.r), byte(item.color.g), byte(item.color.b),
                               share(item.color.a));
        }
        septet_canvas_end_item();
    }
    // Done after the loop because drawText() works on a reference into this map; one frame may
    // therefore exceed the limit for a while.
    if (layouts_.size() > keptLayouts) layouts_.clear();
}

// Finds or makes the line breaks and size for a text. The key holds what the layout depends on;
// colour and alignment are left out, as drawText() applies them. The reference is valid until
// draw() empties the map.
const TextLayout::Result& CanvasPainter::layout(const DrawItem& item) {
    const int pixels = std::max(1, whole(item.fontPixels));
    const int w = whole(item.rect.w);
    const int h = whole(item.rect.h);
    // Without a font size of its own, the item uses the drawn size for both.
    const int own = item.ownFontPixels > 0.0f ? std::max(1, whole(item.ownFontPixels)) : pixels;
    auto key = std::make_tuple(item.text, pixels, own, item.bold, w, h);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        TextLayout::Result set = TextLayout::fitLarger(item.text, static_cast<float>(w), static_cast<float>(h), pixels,
                                                       own, item.bold, metrics_);
        it = layouts_.emplace(std::move(key), std::move(set)).first;
    }
    return it->second;
}

void CanvasPainter::drawText(const DrawItem& item) {
    const TextLayout::Result& set = layout(item);
    const auto [hShare, vShare] = TextLayout::alignShares(item.align);
    const float blockHeight = set.lineHeight * static_cast<float>(set.lines.size());
    // Measures at set.pixels, the size the layout settled on, which may differ from the one the
    // item asked for.
    const float ascent = metrics_.ascent(set.pixels, item.bold);
    // The share divides the space left over: a block 60 high in a rectangle of 100 starts 20 down
    // at 0.5, and at the bottom at 1.
    float y = item.rect.y + (item.rect.h - blockHeight) * vShare;
    for (const std::string& text : set.lines) {
        // An empty line draws nothing but still moves y on below, so blank lines keep their
        // height.
        if (!text.empty()) {
            const float width = metrics_.width(text, set.pixels, item.bold);
            const float x = item.rect.x + (item.rect.w - width) * hShare;
            // Whole pixels, as the desktop places its lines.
            septet_canvas_text(text.c_str(), whole(x), whole(y) + whole(ascent), set.pixels, item.bold ? 1 : 0, byte(item.color.r),
                               byte(item.color.g), byte(item.color.b), share(item.color.a));
        }
        y += set.lineHeight;
    }
}

}  // namespace engine
