/*
 * Searches an area list backwards, since later entries are drawn over earlier ones.
 */
#include "engine/render/DisplayList.h"

namespace engine {

Object* DisplayList::topmost(const std::vector<Area>& areas, float x, float y) {
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        Object* object = it->object.get();
        // Checked at each lookup, because an object can die or be deactivated after the list was
        // built.
        if (object && object->isLive() && object->activeInHierarchy() && it->rect.contains(x, y)) return object;
    }
    return nullptr;
}

Object* DisplayList::targetAt(float x, float y) const { return topmost(targets_, x, y); }

Object* DisplayList::scrollAreaAt(float x, float y) const { return topmost(scrollAreas_, x, y); }

}  // namespace engine
