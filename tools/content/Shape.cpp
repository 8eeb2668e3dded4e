/*
 * Builds shapes as functions that give a signed distance for a point. The factories capture their
 * measurements, and the operators copy their operands into a new function, so a combined shape
 * does not depend on the lifetime of its parts. Nothing is computed until the shape is called.
 * After a union, intersection or cut the sign is right, but the value may differ from the true
 * distance away from the edge.
 */
#include "tools/content/Shape.h"

#include <algorithm>
#include <cmath>

Shape Shape::circle(float cx, float cy, float r) {
    return Shape([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
}

Shape Shape::box(float cx, float cy, float halfWidth, float halfHeight, float r) {
    return Shape([=](float x, float y) {
        // Distances are taken to a box shrunk by r, and r is subtracted at the end to round the
        // corners. With half sizes 10 and 5 and r = 2, a point 12 right of the centre gives qx =
        // 4, qy = -3 and a result of 2.
        const float qx = std::abs(x - cx) - halfWidth + r;
        const float qy = std::abs(y - cy) - halfHeight + r;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

Shape Shape::segment(Point a, Point b, float halfWidth) {
    return Shape([=](float x, float y) {
        const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
        // The clamp keeps the nearest point between a and b, which makes the ends round. The
        // points must differ, or this divides by zero.
        const float h = std::clamp((px * bx + py * by) / (bx * bx + by * by), 0.0f, 1.0f);
        return std::hypot(px - bx * h, py - by * h) - halfWidth;
    });
}

Shape Shape::polygon(std::vector<Point> v) {
    return Shape([v = std::move(v)](float x, float y) {
        // Squared distances are compared and the root is taken once at the end. The list must not
        // be empty.
        float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
        float sign = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            const float wx = x - v[i].x, wy = y - v[i].y;
            const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            const float bx = wx - ex * h, by = wy - ey * h;
            d = std::min(d, bx * bx + by * by);
            const bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
            // The sign flips for each edge crossed by a horizontal ray from the point, so an odd
            // count means inside. The half-open y test counts a shared vertex once.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    });
}

Shape Shape::hexagon(float cx, float cy, float innerRadius, float r) {
    return Shape([=](float x, float y) {
        const float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
        float px = std::abs(x - cx), py = std::abs(y - cy);
        const float inner = innerRadius - r;
        // The absolute values fold the plane into one quarter, and this reflection folds it again,
        // so one flat side stands for all six.
        const float dot = std::min(kx * px + ky * py, 0.0f);
        px -= 2.0f * dot * kx;
        py -= 2.0f * dot * ky;
        px -= std::clamp(px, -kz * inner, kz * inner);
        py -= inner;
        return std::hypot(px, py) * (py < 0 ? -1.0f : 1.0f) - r;
    });
}

Shape Shape::halfPlane(Point a, Point b) {
    return Shape([=](float x, float y) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::hypot(dx, dy);
        // With a = (0, 0) and b = (10, 0), the point (5, 3) gives 3, outside, and (5, -3) gives
        // -3, inside.
        return ((y - a.y) * dx - (x - a.x) * dy) / length;
    });
}

Shape Shape::operator|(const Shape& o) const {
    return Shape([a = *this, b = o](float x, float y) { return std::min(a(x, y), b(x, y)); });
}

Shape Shape::operator&(const Shape& o) const {
    return Shape([a = *this, b = o](float x, float y) { return std::max(a(x, y), b(x, y)); });
}

Shape Shape::operator-(const Shape& o) const {
    // Negating the other distance swaps its inside and outside, so the cut becomes an
    // intersection.
    return Shape([a = *this, b = o](float x, float y) { return std::max(a(x, y), -b(x, y)); });
}

Shape Shape::outline(float halfWidth) const {
    return Shape([a = *this, halfWidth](float x, float y) { return std::abs(a(x, y)) - halfWidth; });
}

Shape Shape::grown(float amount) const {
    return Shape([a = *this, amount](float x, float y) { return a(x, y) - amount; });
}

Shape Shape::moved(float dx, float dy) const {
    // The sample point is shifted backwards, which moves the shape forwards.
    return Shape([a = *this, dx, dy](float x, float y) { return a(x - dx, y - dy); });
}
