#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Letterbox.h"

namespace engine {

// What one frame shows, in drawing order (children over parents), and
// where the pointer can reach: the objects that take pointer events and
// the scrolling areas, each with the clip it is seen through.
class DisplayList {
public:
    struct Area {
        Ref<Object> object;
        PixelRect rect;  // already clipped
    };

    explicit DisplayList(Letterbox letterbox = Letterbox(1, 1)) : letterbox_(letterbox) {}

    const Letterbox& letterbox() const { return letterbox_; }
    const std::vector<DrawItem>& items() const { return items_; }
    // The object each item is drawn for (null when none was given), in the
    // order of items().
    const std::vector<const Object*>& owners() const { return owners_; }
    void add(DrawItem item, const Object* owner = nullptr) {
        items_.push_back(std::move(item));
        owners_.push_back(owner);
    }
    void addTarget(Object& object, const PixelRect& visible) { targets_.push_back({&object, visible}); }
    void addScrollArea(Object& object, const PixelRect& visible) { scrollAreas_.push_back({&object, visible}); }

    // The topmost object taking pointer events at a pixel, or nullptr.
    // With a reach, a button smaller than it also takes the pixels of a
    // reach-sized square around its centre, unless something drawn over
    // the button covers it (a dialog's shade) or the pixel is in the
    // central reach-sized square of another button; of several, the
    // button drawn nearest the pixel takes it.
    Object* targetAt(float x, float y) const;
    // The side in pixels every button's hit area has at least (a finger's
    // size: 44 CSS pixels on a page); 0, the default, for none.
    void setButtonReach(float pixels) { buttonReach_ = pixels; }
    // The area a tap on the object's target takes: its rectangle, grown
    // around its centre to the reach for a button.
    PixelRect reachOf(const Area& area) const;
    // The innermost scrolling area at a pixel, or nullptr.
    Object* scrollAreaAt(float x, float y) const;

    // The objects taking pointer events, in drawing order.
    const std::vector<Area>& targets() const { return targets_; }

    bool looksLike(const DisplayList& other) const { return items_ == other.items_; }

private:
    static Object* topmost(const std::vector<Area>& areas, float x, float y);

    Letterbox letterbox_;
    std::vector<DrawItem> items_;
    std::vector<const Object*> owners_;
    std::vector<Area> targets_;
    std::vector<Area> scrollAreas_;
    float buttonReach_ = 0.0f;
};

}  // namespace engine
