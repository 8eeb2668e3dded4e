/*
 * Turns the world's object tree into a display list: the items to draw, in order, and the areas
 * the pointer can reach. build() first collects what the walk needs (the button tinting each
 * image, the ringed control, the places that open layers exchange), then visits the roots, handing
 * placement and clip down from parent to child. The focus ring is only noted during the walk and
 * added at the end. The visiting methods read members that build() fills for one walk, so they
 * depend on it having run that preparation.
 */
#include "engine/render/DisplayListBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Input.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Whether the object and all above it are drawn.
bool drawable(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (!o->activeSelf() || o->isDestroyRequested()) return false;
    return true;
}

// The sibling indices from the roots down to the object, which order
// objects as the tree walk meets them.
std::vector<std::size_t> treePosition(const World& world, const Object& object) {
    std::vector<std::size_t> position;
    const Object* o = &object;
    for (; o->parent(); o = o->parent()) {
        const auto& siblings = o->parent()->children();
        std::size_t i = 0;
        while (i < siblings.size() && siblings[i].get() != o) ++i;
        position.push_back(i);
    }
    const std::vector<Object*> roots = world.roots();
    position.push_back(static_cast<std::size_t>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    // Paths from the root down compare in the order of the walk: {0, 2} comes before its child {0,
    // 2, 1}, and both before {1}.
    std::reverse(position.begin(), position.end());
    return position;
}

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
    layerPlaces_ = layerPlaces(world);
    for (Object* root : world.roots()) visit(*root, childPlacement({}, root->transform()), letterbox_.canvas());
    // The ring waits until the whole tree is in the list, so that no object is drawn over it. The
    // rectangle is still empty when the walk met no ringed control.
    if (!ringRect_.empty()) addRing(ringRect_, ringClip_);
    return std::move(list_);
}

DisplayListBuilder::Placement DisplayListBuilder::childPlacement(const Placement& parent,
                                                                 const Transform& child) const {
    const float growth = letterbox_.growth();
    Placement p;
    // The shift is a total, and parent.centre already holds the parent's, so only the difference
    // is added. With a parent at y 100, scale 2 and shift 10, a child at local y 5 with shift 30
    // lands at 100 + 10 + 30 - 10 = 130.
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
    // Content hangs from the area's top edge, whatever its own y, and the offset moves it up. In
    // an area centred at 0 and 400 high, content 1000 high is centred at 200 - 500 = -300; an
    // offset of 50 at scale 1 raises it to -250.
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

// Maps a layer's place in the walk to the layer to be drawn there, so that layers stack in the
// order they were shown while the objects between them keep their turn. If A was shown before B
// but the tree has B first, A is drawn at B's place and then B at A's, on top. Places that already
// fit are left out.
std::unordered_map<const Object*, Object*> DisplayListBuilder::layerPlaces(const World& world) {
    // Each outermost open layer, ranked by the highest layer it holds.
    std::unordered_map<const Object*, std::size_t> rank;
    const std::vector<Layer*> open = world.layers().open();
    for (std::size_t i = 0; i < open.size(); ++i) {
        Object& object = open[i]->gameObject();
        // A layer the walk will not reach must not get a place, or the layer assigned to that
        // place would not be drawn.
        if (drawable(object)) rank[&object] = i;
    }
    std::unordered_map<Object*, std::size_t> outermost;
    for (const auto& [object, r] : rank) {
        Object* outer = const_cast<Object*>(object);
        for (Object* o = outer->parent(); o; o = o->parent())
            if (rank.count(o)) outer = o;
        std::size_t& held = outermost[outer];
        // Nested layers move only with their outermost one. If A (0) holds C (2) and B (1) stands
        // beside A, then A ranks 2 and is drawn over B.
        held = std::max(held, r);
    }
    if (outermost.size() < 2) return {};
    std::vector<std::pair<std::vector<std::size_t>, Object*>> places;
    std::vector<std::pair<std::size_t, Object*>> stacked;
    for (const auto& [object, r] : outermost) {
        places.emplace_back(treePosition(world, *object), object);
        stacked.emplace_back(r, object);
    }
    std::sort(places.begin(), places.end());
    std::sort(stacked.begin(), stacked.end());
    std::unordered_map<const Object*, Object*> out;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i].second != stacked[i].second) out[places[i].second] = stacked[i].second;
    return out;
}

// Repeats the walk's steps from the root down to one object, because a layer drawn at another's
// place cannot use the placement and clip found there. It has to follow the same rules as
// visitOwn(), scrolled content included.
DisplayListBuilder::Placement DisplayListBuilder::placementOf(const Object& object, PixelRect& clip) const {
    std::vector<const Object*> chain;
    for (const Object* o = &object; o; o = o->parent()) chain.push_back(o);
    std::reverse(chain.begin(), chain.end());
    clip = letterbox_.canvas();
    Placement p = childPlacement({}, chain.front()->transform());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const ScrollRect* scroll = enabledComponent<ScrollRect>(*chain[i - 1]);
        if (scroll && scroll->content() == chain[i]) {
            clip = clip.intersect(letterbox_.toPixels(p.centre, {p.width, p.height}));
            p = contentPlacement(p, chain[i]->transform(), scroll->offset());
        } else {
            p = childPlacement(p, chain[i]->transform());
        }
    }
    return p;
}

void DisplayListBuilder::visit(Object& object, const Placement& placement, const PixelRect& clip) {
    if (!object.activeSelf() || object.isDestroyRequested()) return;
    if (auto it = layerPlaces_.find(&object); it != layerPlaces_.end()) {
        PixelRect ownClip;
        const Placement own = placementOf(*it->second, ownClip);
        // Not visit(), which would look this layer up again and, for two exchanged layers, go back
        // and forth without end.
        visitOwn(*it->second, own, ownClip);
        return;
    }
    visitOwn(object, placement, clip);
}

void DisplayListBuilder::visitOwn(Object& object, const Placement& placement, const PixelRect& clip) {
    const Vec2 size{placement.width, placement.height};
    const PixelRect rect = letterbox_.toPixels(placement.centre, size);

    if (const Image* image = enabledComponent<Image>(object)) addImage(object, *image, rect, clip, placement);
    addText(object, rect, clip, placement);
    // Added before the children's targets, in drawing order, because DisplayList::topmost()
    // searches from the end to find what lies on top.
    if (takesPointer(object)) list_.addTarget(object, rect.intersect(clip));

    const ScrollRect* scroll = enabledComponent<ScrollRect>(object);
    const Object* content = scroll ? scroll->content() : nullptr;
    if (scroll) list_.addScrollArea(object, rect.intersect(clip));
    for (auto& child : object.children()) {
        if (child.get() == content) {
            // Only the content is cut to the scroll rectangle; the other children keep the outer
            // clip. A child can match content only when scroll is set.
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
    // In units outside the control, the dark band covers 6 to 2 and the white one 2 to 0, so they
    // meet without overlapping. For a control starting at x 100 with unit 1, the left bars span 94
    // to 98 and 98 to 100.
    band(6.0f * unit, 4.0f * unit, Color{0.05f, 0.10f, 0.35f, 1.0f});
    band(2.0f * unit, 2.0f * unit, Color::white());
}

void DisplayListBuilder::addImage(const Object& object, const Image& image, const PixelRect& rect,
                                  const PixelRect& clip, const Placement& placement) {
    const float unitScale = std::min(std::abs(placement.scale.x), std::abs(placement.scale.y));
    // Added first, so that the image covers all but the rim, and ahead of the checks below, so
    // that an image with a fully transparent colour can still show its outline.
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
    // Adding the width keeps the outer curve round the same centre: radius 8 with width 3 gives
    // 11. Square corners stay square.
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
    // Without a context the text scale counts as 1. Font size 20 at vertical scale 1.5 and
    // letterbox scale 2 gives 60 own pixels; a text scale of 1.25 makes fontPixels 75.
    const float textScale = hasContext() ? ctx().screen().textScale() : 1.0f;
    item.ownFontPixels = static_cast<float>(text->fontSize()) * std::abs(placement.scale.y) * letterbox_.scale();
    item.fontPixels = item.ownFontPixels * textScale;
    item.align = text->alignment();
    item.bold = text->bold();
    list_.add(std::move(item), &object);
}

}  // namespace engine
