#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Letterbox.h"

// Checks a screenshot against a list of expectations, one a line, each
// about a rectangle of the layout canvas (centre x, centre y, width,
// height in layout units, y up), wherever the letterbox put the canvas:
//
//   varied SHARE                  at least SHARE of the whole picture differs
//                                 from its commonest colour (it is not blank)
//   plain X Y W H RRGGBB TOL      every pixel is within TOL of the colour
//   colour X Y W H RRGGBB TOL     the average colour is within TOL of it
//   ink X Y W H SHARE             at least SHARE of the pixels stand out from
//                                 the rectangle's commonest colour (a text,
//                                 a picture)
//
// A rectangle laid out for the 1920-unit canvas may start with "top" or
// "bottom": on a taller canvas it keeps its distance from that edge; or
// with "stretch": it reaches as far above and below as the canvas grew
// (and on a wide canvas as far to the sides as it is wider than 1080).
// "#" starts a comment.
class ScreenChecks {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    explicit ScreenChecks(const Picture& picture) : picture_(picture), box_(picture.width, picture.height) {}

    // Prints every failed expectation; true when none failed.
    bool run(std::istream& checks, std::ostream& failures);

private:
    struct Area {
        int x0, y0, x1, y1;
    };
    struct Rgb {
        int r, g, b;
    };

    bool check(const std::string& line, std::ostream& failures);
    Area area(float x, float y, float w, float h) const;
    Rgb at(int x, int y) const;
    Rgb commonest(const Area& a) const;
    static int distance(Rgb a, Rgb b);
    static Rgb parseColour(const std::string& hex);
    double shareApart(const Area& a, Rgb from, int tolerance) const;

    const Picture& picture_;
    engine::Letterbox box_;
};
