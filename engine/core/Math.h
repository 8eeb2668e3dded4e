#pragma once

#include "engine/core/Anchor.h"

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Vec3&, const Vec3&) = default;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
};

// Colour with channels in 0..1, as the widgets and the renderer use it.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Where an object sits: local position (centre offset from the parent's
// centre, in layout units), scale and the size of its rectangle, as laid
// out for the 1920-unit canvas; the anchor says how it follows a taller one.
struct Transform {
    Vec3 localPosition;
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    Vec2 size;
    Anchor anchor = Anchor::Parent;
};

}  // namespace engine
