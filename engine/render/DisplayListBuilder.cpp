#include "engine/render/DisplayListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Input.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

template <class T>
const T* enabledComponent(const Object& object) {
    const T* c = object.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}
}  // namespace

DisplayList DisplayListBuilder::build(const World& world) {
    list_ = DisplayList(letterbox_);
    tints_.clear();
    ringed_ = const_cast<World&>(world).focus().ringTarget();
    for (const Button* button : world.findObjectsOfType<Button>())
        if (const Image* target = button->targetGraphic()) tints_[target] = button;
    ringRect_ = {};
    for (Object* root : world.roots()) visit(*root, childPlacement({}, root->transform()), letterbox_.canvas());
    if (!ringRect_.empty()) addRing(ringRect_, ringClip_);
    return std::move(list_);
}

DisplayListBuilder::Placement DisplayListBuilder::childPlacement(const Placement& parent,
                                                                 const Transform& child) const {
    const float growth = letterbox_.growth();
    Placement p;
    p.shift = anchorShift(child.anchor, parent.shift, growth);
    p.centre = {parent.centre.x + parent.scale.x * child.localPosition.x,
                parent.centre.y + parent.scale.y * child.localPosition.y + p.shift - parent.shift};
    p.scale = {parent.scale.x * child.localScale.x, parent.scale.y * child.localScale.y};
    p.width = child.size.x * p.scale.x + anchorWidthGrowth(child.anchor, letterbox_.widthGrowth());
    p.height = child.size.y * p.scale.y + anchorGrowth(child.anchor, growth);
    return p;
}

DisplayListBuilder::Placement DisplayListBuilder::contentPlacement(const Placement& area, const Transform& content,
                                                                   float offset) const {
    Placement p = childPlacement(area, content);
    const float areaTop = area.centre.y + area.height / 2.0f;
    p.centre.y = areaTop - p.height / 2.0f + offset * area.scale.y;
    return p;
}

bool DisplayListBuilder::takesPointer(const Object& object) {
    for (auto& c : object.components()) {
        if (!c->enabled()) continue;
        const Component* comp = c.get();
        if (const auto* image = dynamic_cast<const Image*>(comp); image && image->catchesTaps()) return true;
        if (dynamic_cast<const PointerDownHandler*>(comp) ||
            dynamic_cast<const PointerUpHandler*>(comp) || dynamic_cast<const PointerClickHandler*>(comp) ||
            dynamic_cast<const ScrollHandler*>(comp))
            return true;
    }
    return false;
}

void DisplayListBuilder::visit(Object& object, const Placement& placement, const PixelRect& clip) {
    if (!object.activeSelf() || object.isDestroyRequested()) return;
    const Vec2 size{placement.width, placement.height};
    const PixelRect rect = letterbox_.toPixels(placement.centre, size);

    if (const Image* image = enabledComponent<Image>(object)) addImage(object, *image, rect, clip, placement);
    addText(object, rect, clip, placement);
    if (takesPointer(object)) list_.addTarget(object, rect.intersect(clip));

    const ScrollRect* scroll = enabledComponent<ScrollRect>(object);
    const Object* content = scroll ? scroll->content() : nullptr;
    if (scroll) list_.addScrollArea(object, rect.intersect(clip));
    for (auto& child : object.children()) {
        if (child.get() == content) {
            visit(*child, contentPlacement(placement, child->transform(), scroll->offset()), clip.intersect(rect));
        } else {
            visit(*child, childPlacement(placement, child->transform()), clip);
        }
    }
    if (&object == ringed_) {
        ringRect_ = rect;
        ringClip_ = clip;
    }
}

// Two bands outside the control's rectangle, each a frame of four bars.
void DisplayListBuilder::addRing(const PixelRect& rect, const PixelRect& clip) {
    const float unit = std::max(1.0f, letterbox_.scale());
    auto band = [&](float out, float width, Color color) {
        const PixelRect r{rect.x - out, rect.y - out, rect.w + 2 * out, rect.h + 2 * out};
        const PixelRect bars[] = {{r.x, r.y, r.w, width},
                                  {r.x, r.y + r.h - width, r.w, width},
                                  {r.x, r.y + width, width, r.h - 2 * width},
                                  {r.x + r.w - width, r.y + width, width, r.h - 2 * width}};
        for (const PixelRect& bar : bars) {
            if (bar.intersect(clip).empty()) continue;
            DrawItem item;
            item.rect = bar;
            item.clip = clip;
            item.color = color;
            list_.add(std::move(item));
        }
    };
    band(6.0f * unit, 4.0f * unit, Color{0.05f, 0.10f, 0.35f, 1.0f});
    band(2.0f * unit, 2.0f * unit, Color::white());
}

void DisplayListBuilder::addImage(const Object& object, const Image& image, const PixelRect& rect,
                                  const PixelRect& clip, const Placement& placement) {
    const float unitScale = std::min(std::abs(placement.scale.x), std::abs(placement.scale.y));
    addOutline(object, image, rect, clip, unitScale);
    DrawItem item;
    item.kind = image.sprite().empty() ? DrawItem::Kind::Rectangle : DrawItem::Kind::Picture;
    item.rect = rect;
    item.clip = clip;
    item.color = image.color();
    if (auto it = tints_.find(&image); it != tints_.end()) item.color = times(item.color, it->second->stateColor());
    item.cornerRadius = std::max(0.0f, image.cornerRadius()) * unitScale * letterbox_.scale();
    item.fill = image.kind() == Image::Kind::Filled ? image.fillAmount() : 1.0f;
    item.sprite = image.sprite();
    item.mirrored = placement.scale.x < 0.0f;
    if (item.color.a <= 0.0f || item.fill <= 0.0f || rect.intersect(clip).empty()) return;
    list_.add(std::move(item), &object);
}

void DisplayListBuilder::addOutline(const Object& object, const Image& image, const PixelRect& rect,
                                    const PixelRect& clip, float unitScale) {
    if (image.outlineWidth() <= 0.0f || image.outlineColor().a <= 0.0f) return;
    if (auto it = tints_.find(&image); it != tints_.end() && it->second->state() == Button::State::Disabled) return;
    const float width = image.outlineWidth() * unitScale * letterbox_.scale();
    DrawItem ring;
    ring.kind = DrawItem::Kind::Rectangle;
    ring.rect = {rect.x - width, rect.y - width, rect.w + 2.0f * width, rect.h + 2.0f * width};
    ring.clip = clip;
    ring.color = image.outlineColor();
    const float radius = std::max(0.0f, image.cornerRadius()) * unitScale * letterbox_.scale();
    ring.cornerRadius = radius > 0.0f ? radius + width : 0.0f;
    if (ring.rect.intersect(clip).empty()) return;
    list_.add(std::move(ring), &object);
}

void DisplayListBuilder::addText(const Object& object, const PixelRect& rect, const PixelRect& clip,
                                 const Placement& placement) {
    const Text* text = enabledComponent<Text>(object);
    if (!text || text->text().empty() || text->color().a <= 0.0f || rect.intersect(clip).empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.rect = rect;
    item.clip = clip;
    item.color = text->color();
    item.text = text->text();
    const float textScale = hasContext() ? ctx().screen().textScale() : 1.0f;
    item.ownFontPixels = static_cast<float>(text->fontSize()) * std::abs(placement.scale.y) * letterbox_.scale();
    item.fontPixels = item.ownFontPixels * textScale;
    item.align = text->alignment();
    item.bold = text->bold();
    list_.add(std::move(item), &object);
}

}  // namespace engine
