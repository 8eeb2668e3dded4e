/*
 * Builds a display list by fitting a letterbox to the output size, which is read from the window
 * on each call unless the caller gives one.
 */
#include "engine/sdl/SdlView.h"

#include "engine/render/DisplayListBuilder.h"

namespace engine {

DisplayList SdlView::build(const World& world) const {
    int width = 0;
    int height = 0;
    window_.outputSize(width, height);
    return build(world, width, height);
}

DisplayList SdlView::build(const World& world, int width, int height) const {
    return DisplayListBuilder(Letterbox(width, height)).build(world);
}

}  // namespace engine
