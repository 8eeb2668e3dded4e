#pragma once

#include <functional>
#include <vector>

// A 2-D shape as a signed distance: negative inside, positive outside, in
// pixels. Shapes combine by union, intersection and cut, and a painter
// turns the distance into smooth edges.
class Shape {
public:
    struct Point {
        float x, y;
    };
    using Distance = std::function<float(float x, float y)>;

    explicit Shape(Distance distance) : distance_(std::move(distance)) {}
    float operator()(float x, float y) const { return distance_(x, y); }

    static Shape circle(float cx, float cy, float r);
    // Rectangle by centre and half sizes, corners rounded by r.
    static Shape box(float cx, float cy, float halfWidth, float halfHeight, float r = 0.0f);
    // A line from a to b with round ends, `halfWidth` either side.
    static Shape segment(Point a, Point b, float halfWidth);
    // Any simple polygon.
    static Shape polygon(std::vector<Point> points);
    // A regular hexagon with a flat top, by its inner radius.
    static Shape hexagon(float cx, float cy, float innerRadius, float r = 0.0f);
    // Everything on the left of the line from a to b (y down).
    static Shape halfPlane(Point a, Point b);

    Shape operator|(const Shape& other) const;  // union
    Shape operator&(const Shape& other) const;  // intersection
    Shape operator-(const Shape& other) const;  // this without other
    // The outline of width 2 x halfWidth, centred on the edge.
    Shape outline(float halfWidth) const;
    // Grown outwards (negative: shrunk).
    Shape grown(float amount) const;
    Shape moved(float dx, float dy) const;

private:
    Distance distance_;
};
