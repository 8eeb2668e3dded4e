#pragma once

#include <unordered_map>

#include "engine/core/World.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {

// Walks the object tree of the world and lists what a frame shows.
//
// Every object's localPosition is the offset of its rectangle's centre
// from its parent's centre in layout units, y up; size is the rectangle;
// localScale scales the object and everything below it. Roots are
// centred on the canvas. On a canvas taller than laid out, each object's
// anchor (engine/core/Anchor.h) moves or stretches it, and Object's
// worldPosition and shownSize agree. Only objects active in the hierarchy are drawn,
// in tree order, except that open layers (engine/core/Layer.h) trade
// places among themselves so that they are drawn in the order of the layer
// stack: the topmost is drawn over the others and takes the pointer where
// they overlap. What is no layer keeps its place (a toast over a menu).
// A layer inside another is drawn with it. Texts are drawn as much larger as the screen's text
// scale says. An image is tinted by the state colour of the button it
// is the target graphic of; an image's outline is a rectangle drawn just
// before it, as much larger as the outline is wide. The control the
// keyboard focus shows is ringed over everything it draws: a dark band
// with a light one inside, seen on any background.
//
// A scroll area clips its content to its own rectangle. The content hangs
// from the top edge of the area: at offset 0 its top edge is there, and
// the offset moves it up. Its localPosition.x applies; its localPosition.y
// is not used.
class DisplayListBuilder {
public:
    explicit DisplayListBuilder(const Letterbox& letterbox) : letterbox_(letterbox) {}

    DisplayList build(const World& world);

private:
    // Centre, accumulated scale and height of an object in layout units,
    // and how far up its anchoring moved it from where it was laid out.
    struct Placement {
        Vec2 centre;
        Vec2 scale{1.0f, 1.0f};
        float width = 0.0f;
        float height = 0.0f;
        float shift = 0.0f;
    };

    Placement childPlacement(const Placement& parent, const Transform& child) const;
    Placement contentPlacement(const Placement& area, const Transform& content, float offset) const;
    void visit(Object& object, const Placement& placement, const PixelRect& clip);
    void visitOwn(Object& object, const Placement& placement, const PixelRect& clip);
    // Where an object is drawn and what clips it, from its root down.
    Placement placementOf(const Object& object, PixelRect& clip) const;
    // The outermost open layers whose places in tree order are taken by
    // another layer, and that layer: the n-th such place in tree order draws
    // the n-th of them in stack order. Empty when the two orders agree.
    static std::unordered_map<const Object*, Object*> layerPlaces(const World& world);
    void addImage(const Object& object, const Image& image, const PixelRect& rect, const PixelRect& clip,
                  const Placement& placement);
    void addOutline(const Object& object, const Image& image, const PixelRect& rect, const PixelRect& clip,
                    float unitScale);
    void addText(const Object& object, const PixelRect& rect, const PixelRect& clip, const Placement& placement);
    void addRing(const PixelRect& rect, const PixelRect& clip);
    static bool takesPointer(const Object& object);

    Letterbox letterbox_;
    DisplayList list_;
    std::unordered_map<const Image*, const Button*> tints_;
    std::unordered_map<const Object*, Object*> layerPlaces_;
    const Object* ringed_ = nullptr;
    PixelRect ringRect_, ringClip_;
};

}  // namespace engine
