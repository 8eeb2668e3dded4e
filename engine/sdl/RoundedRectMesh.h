#pragma once

#include <vector>

#include "engine/sdl/PixelRect.h"

namespace engine {

// Triangles of a rectangle with rounded corners, with a one-pixel fringe
// that fades from opaque to clear so that the curved edges look smooth
// without multisampling. Texture coordinates map the rectangle onto a
// whole picture.
class RoundedRectMesh {
public:
    struct Vertex {
        float x, y;
        float alpha;  // 1 inside, 0 on the outer edge of the fringe
        float u, v;
    };

    RoundedRectMesh(const PixelRect& rect, float radius);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    void addRing(const PixelRect& rect, float radius, float grow, float alpha);
    Vertex at(const PixelRect& rect, float x, float y, float alpha) const;

    int segments_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
