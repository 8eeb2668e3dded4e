#include "engine/sdl/RoundedRectMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float fringe = 0.5f;  // half the width of the soft edge
}

RoundedRectMesh::RoundedRectMesh(const PixelRect& rect, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2.0f);
    // About one segment every three pixels of arc keeps the curve round.
    segments_ = std::clamp(static_cast<int>(std::ceil(radius * std::numbers::pi_v<float> / 2.0f / 3.0f)), 1, 24);
    vertices_.push_back(at(rect, rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f, 1.0f));
    addRing(rect, radius, -fringe, 1.0f);
    addRing(rect, radius, fringe, 0.0f);

    const int ring = static_cast<int>(vertices_.size() - 1) / 2;
    for (int i = 0; i < ring; ++i) {
        const int inner = 1 + i;
        const int innerNext = 1 + (i + 1) % ring;
        const int outer = inner + ring;
        const int outerNext = innerNext + ring;
        indices_.insert(indices_.end(), {0, inner, innerNext});
        indices_.insert(indices_.end(), {inner, outer, outerNext, inner, outerNext, innerNext});
    }
}

RoundedRectMesh::Vertex RoundedRectMesh::at(const PixelRect& rect, float x, float y, float alpha) const {
    const float u = rect.w > 0 ? std::clamp((x - rect.x) / rect.w, 0.0f, 1.0f) : 0.0f;
    const float v = rect.h > 0 ? std::clamp((y - rect.y) / rect.h, 0.0f, 1.0f) : 0.0f;
    return {x, y, alpha, u, v};
}

// The outline, grown outwards by `grow` pixels, clockwise from the top-left
// corner's arc.
void RoundedRectMesh::addRing(const PixelRect& rect, float radius, float grow, float alpha) {
    struct Corner {
        float cx, cy, startAngle, sx, sy;
    };
    const float pi = std::numbers::pi_v<float>;
    const Corner corners[] = {{rect.x + radius, rect.y + radius, pi, -1, -1},
                              {rect.right() - radius, rect.y + radius, 1.5f * pi, 1, -1},
                              {rect.right() - radius, rect.bottom() - radius, 0.0f, 1, 1},
                              {rect.x + radius, rect.bottom() - radius, 0.5f * pi, -1, 1}};
    const float r = radius + grow;
    for (const Corner& c : corners) {
        for (int s = 0; s <= segments_; ++s) {
            const float angle = c.startAngle + (pi / 2.0f) * static_cast<float>(s) / static_cast<float>(segments_);
            // Without a radius every point of a corner is the corner itself,
            // pushed out diagonally.
            const float dx = radius > 0 ? r * std::cos(angle) : grow * c.sx;
            const float dy = radius > 0 ? r * std::sin(angle) : grow * c.sy;
            vertices_.push_back(at(rect, c.cx + dx, c.cy + dy, alpha));
        }
    }
}

}  // namespace engine
