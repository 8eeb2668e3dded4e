/*
 * Turns a picture's name into a painted Raster and saves it as a PNG. write() hands the name to
 * paint(), which picks one painter and reports through `known` whether there was one. The painters
 * share no state: each creates its own Raster of a fixed size and lays shapes over it back to
 * front, so the order of the paint calls decides what hides what. Flags go through flag(), which
 * shares one rounded cloth among them and adds the edge last.
 */
#include "tools/content/PictureBook.h"

#include <cmath>
#include <map>
#include <numbers>

namespace {

using Rgba = Raster::Rgba;
using Point = Shape::Point;

constexpr int flagWidth = 240;
constexpr int flagHeight = 160;
constexpr float pi = std::numbers::pi_v<float>;

Raster::Shader solid(Rgba c) {
    return [c](float, float) { return c; };
}

// Top to bottom between two colours.
Raster::Shader vertical(Rgba top, Rgba bottom, float y0, float y1) {
    // mix() clamps its share, so rows above y0 stay `top` and rows below y1 stay `bottom`. The two
    // heights must differ.
    return [=](float, float y) { return top.mix(bottom, (y - y0) / (y1 - y0)); };
}

// Points of a star with `points` tips, the first one straight up.
std::vector<Point> star(float cx, float cy, int points, float outer, float inner) {
    std::vector<Point> v;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // y grows downwards, so -pi/2 points up. Tips and notches alternate: seven tips give 14
        // points, about 25.7 degrees apart.
        const float angle = -pi / 2.0f + pi * static_cast<float>(i) / static_cast<float>(points);
        v.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return v;
}

// Signed distance from the line through (cx, cy) at `angle` from the
// x axis, for the part of the plane right of the centre between +angle
// and -angle.
Shape wedge(float cx, float cy, float angle) {
    return Shape([=](float x, float y) {
        const float dx = x - cx;
        const float dy = std::abs(y - cy);
        // Negative means inside. With angle 0.85, a point 10 to the right on the axis gives about
        // -7.5 and one 10 to the left about +7.5.
        return dy * std::cos(angle) - dx * std::sin(angle);
    });
}

// Horizontal bands from top to bottom, or vertical ones from left to right.
void bands(Raster& r, const Shape& cloth, const std::vector<std::pair<float, Rgba>>& parts, bool horizontal) {
    float total = 0;
    for (auto& p : parts) total += p.first;
    float start = 0;
    const float length = horizontal ? static_cast<float>(r.height()) : static_cast<float>(r.width());
    for (auto& [share, colour] : parts) {
        const float a = start / total * length;
        const float b = (start + share) / total * length;
        start += share;
        // Bands overlap by half a pixel so that no seam shows between them.
        const float mid = (a + b) / 2.0f;
        // With an edge at 40, the first band reaches 40.5 and the next starts at 39.5. The later
        // one is painted on top, so row 39 is an even mix and row 40 wholly the later colour.
        const float half = (b - a) / 2.0f + 0.5f;
        const Shape band = horizontal ? Shape::box(r.width() / 2.0f, mid, r.width(), half)
                                      : Shape::box(mid, r.height() / 2.0f, half, r.height());
        r.paint(band, solid(colour), cloth);
    }
}

}  // namespace

// paint() checks flag names against this list, so a new flag needs an entry here besides its
// painting code. The sized launcher icons that paint() accepts are not listed.
std::vector<std::string> PictureBook::names() {
    return {"ic_launcher", "coin",    "trumpet", "sound_on", "sound_off", "menu",    "flag_es", "flag_en",
            "flag_fr",     "flag_pt", "flag_it", "flag_de",  "flag_ca",   "flag_nl", "flag_ru"};
}

// For an unknown name the && stops before writePng(), so the 1 x 1 placeholder from paint() never
// becomes a file.
bool PictureBook::write(const std::string& name, const std::filesystem::path& folder) {
    bool known = false;
    Raster picture = paint(name, known);
    return known && picture.writePng(folder / (name + ".png"));
}

Raster PictureBook::paint(const std::string& name, bool& known) {
    known = true;
    if (name == "ic_launcher") return icon();
    // The desktop's smaller icons, from the same painting.
    for (int size : {48, 64, 128, 256})
        if (name == "ic_launcher_" + std::to_string(size)) return icon().shrunk(size, size);
    if (name == "coin") return coin();
    if (name == "trumpet") return trumpet();
    if (name == "sound_on") return sound(true);
    if (name == "sound_off") return sound(false);
    if (name == "menu") return menu();
    if (name.rfind("flag_", 0) == 0) {
        const std::string language = name.substr(5);
        for (const std::string& n : names())
            if (n == name) return flag(language);
    }
    known = false;
    return Raster(1, 1);
}

// Seven hexagonal tiles, the board of the game, the required one in the
// middle.
Raster PictureBook::icon() {
    Raster r(512, 512);
    r.paint(Shape::box(256, 256, 256, 256, 112), vertical(Rgba::hex(0x4F74D6), Rgba::hex(0x2B3F86), 0, 512));
    const float apothem = 62;
    const float step = 2 * apothem + 14;
    std::vector<Point> centres{{256, 256}};
    for (int i = 0; i < 6; ++i) {
        // A hexagon with a flat top has its sides facing 30, 90, 150 degrees and so on, so the
        // neighbours go there. Starting at 0 would point corners at corners.
        const float angle = pi / 6.0f + pi / 3.0f * static_cast<float>(i);
        centres.push_back({256 + step * std::cos(angle), 256 + step * std::sin(angle)});
    }
    for (const Point& c : centres) r.paint(Shape::hexagon(c.x, c.y + 7, apothem, 12), Rgba::hex(0x000000, 0.22f));
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const Point c = centres[i];
        const bool middle = i == 0;
        const Rgba top = Rgba::hex(middle ? 0xFFCB4A : 0xFFFBF0);
        const Rgba bottom = Rgba::hex(middle ? 0xE89E12 : 0xEDE3CC);
        r.paint(Shape::hexagon(c.x, c.y, apothem, 12), vertical(top, bottom, c.y - apothem, c.y + apothem));
    }
    // A small mark on each tile stands for its letter.
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const Point c = centres[i];
        r.paint(Shape::circle(c.x, c.y, 13), Rgba::hex(i == 0 ? 0x7A4A00 : 0x3A4B7A, 0.85f));
    }
    return r;
}

Raster PictureBook::coin() {
    Raster r(128, 128);
    const Rgba light = Rgba::hex(0xFFE27A);
    const Rgba deep = Rgba::hex(0xE09A12);
    r.paint(Shape::circle(64, 64, 61), [=](float x, float y) {
        // The light spot lies up and left of the centre. The farthest point of the disc is about
        // 31 + 61 = 92 away, so the share ends near 0.97.
        return light.mix(deep, std::hypot(x - 44, y - 40) / 95.0f);
    });
    r.paint(Shape::circle(64, 64, 59).outline(2.5f), Rgba::hex(0xB97A0E));
    r.paint(Shape::circle(64, 64, 47).outline(1.2f), Rgba::hex(0xB97A0E, 0.6f));
    const Shape mark = Shape::polygon(star(64, 66, 7, 31, 15));
    r.paint(mark.moved(1.5f, 2.5f), Rgba::hex(0x9C6408, 0.55f));
    r.paint(mark, vertical(Rgba::hex(0xFFF7C9), Rgba::hex(0xFFD65A), 35, 97));
    return r;
}

Raster PictureBook::trumpet() {
    Raster r(256, 128);
    const float axis = 58;
    std::vector<Point> top;
    std::vector<Point> bottom;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f;
        const float x = 166 + 80 * t;
        // The exponent keeps the tube slim until near the mouth: the half height is 6 at the
        // start, about 13 halfway and 50 at the end.
        const float half = 6.0f + 44.0f * std::pow(t, 2.6f);
        top.push_back({x, axis - half});
        // Inserting in front stores the lower edge from right to left. Appended to the upper edge,
        // it then closes the outline without crossing it.
        bottom.insert(bottom.begin(), {x, axis + half});
    }
    top.insert(top.end(), bottom.begin(), bottom.end());
    const Shape bell = Shape::polygon(top);
    const Shape pipe = Shape::segment({26, axis}, {170, axis}, 6);
    const Shape loop = Shape::box(120, axis + 22, 44, 22, 20).outline(5);
    const Shape mouthpiece =
        Shape::polygon({{6, axis - 9}, {12, axis - 9}, {28, axis - 4}, {28, axis + 4}, {12, axis + 9}, {6, axis + 9}});
    // The union starts from the first valve's casing, as a Shape needs a distance to exist. The
    // loop adds that casing again, which changes nothing.
    Shape valves = Shape::box(106, axis + 6, 6.5f, 22, 2);
    for (float x : {106.0f, 124.0f, 142.0f}) {
        valves = valves | Shape::box(x, axis + 6, 6.5f, 22, 2) | Shape::box(x, axis - 18, 8.5f, 3.5f, 1.5f) |
                 Shape::segment({x, axis - 20}, {x, axis - 28}, 2.2f) | Shape::circle(x, axis - 31, 5.5f);
    }
    const Shape rim = Shape::box(244, axis, 4, 51, 4);
    const Shape body = bell | pipe | loop | mouthpiece | valves | rim;

    // Growing the union of all parts gives one 2.2 pixel border round the whole instrument. Parts
    // bordered one by one would show lines at their joints.
    r.paint(body.grown(2.2f), Rgba::hex(0x8F5B0C));
    r.paint(body, vertical(Rgba::hex(0xFFE794), Rgba::hex(0xD4931C), 10, 110));
    r.paint(Shape::box(243, axis, 2.2f, 45, 2.2f), Rgba::hex(0x8F5B0C, 0.6f));
    r.paint(Shape::segment({32, axis - 3}, {164, axis - 3}, 1.3f), Rgba::hex(0xFFFFFF, 0.55f));
    return r;
}

// A round switch: a loudspeaker with sound waves, or crossed out.
Raster PictureBook::sound(bool on) {
    Raster r(128, 128);
    const Rgba ink = Rgba::hex(0x2A2433);
    r.paint(Shape::circle(64, 64, 62), Rgba::hex(0xFFFFFF));
    // The glyph is drawn on a 100-unit grid centred on the picture.
    const float k = 1.15f;
    // Positions go through x() and y() and sizes are multiplied by k, while line widths are
    // already in picture pixels. The grid's 58 lands on 64 when on, but 60 does when off, which
    // puts the speaker 2.3 pixels further left.
    auto x = [k, on](float u) { return 64 + (u - (on ? 58.0f : 60.0f)) * k; };
    auto y = [k](float v) { return 64 + (v - 64) * k; };
    const Shape speaker = Shape::box(x(38), y(64), 9 * k, 12 * k, 2.5f) |
                          Shape::polygon({{x(44), y(52)}, {x(66), y(34)}, {x(66), y(94)}, {x(44), y(76)}}).grown(1.5f);
    r.paint(speaker, ink);
    if (on) {
        // The wedge shares the circles' centre and keeps what lies within 0.85 radians, about 49
        // degrees, of the rightward axis, so two rings become two arcs.
        const Shape waves = (Shape::circle(x(58), y(64), 24 * k).outline(3.8f) |
                             Shape::circle(x(58), y(64), 37 * k).outline(3.8f)) &
                            wedge(x(58), y(64), 0.85f);
        r.paint(waves, ink);
    } else {
        r.paint(Shape::segment({x(78), y(52)}, {x(102), y(76)}, 4.8f) | Shape::segment({x(78), y(76)}, {x(102), y(52)}, 4.8f),
                ink);
    }
    return r;
}

// The side menu's button, round like the sound switch: three bars.
Raster PictureBook::menu() {
    Raster r(128, 128);
    r.paint(Shape::circle(64, 64, 62), Rgba::hex(0xFFFFFF));
    // The bars are 11 high and 22 apart, so the gaps equal the bars. A corner radius of half the
    // height rounds the ends.
    const Shape bars = Shape::box(64, 42, 30, 5.5f, 5.5f) | Shape::box(64, 64, 30, 5.5f, 5.5f) |
                       Shape::box(64, 86, 30, 5.5f, 5.5f);
    r.paint(bars, Rgba::hex(0x2A2433));
    return r;
}

Raster PictureBook::flag(const std::string& language) {
    Raster r(flagWidth, flagHeight);
    // Stripes and crosses use this shape as their mask, which leaves the picture transparent
    // outside the rounded corners.
    const Shape cloth = Shape::box(flagWidth / 2.0f, flagHeight / 2.0f, flagWidth / 2.0f, flagHeight / 2.0f, 16);
    if (language == "en")
        unionFlag(r, cloth);
    else if (language == "pt")
        portugueseFlag(r, cloth);
    else
        flagStripes(r, cloth, language);
    // A faint edge keeps white stripes apart from a white background.
    r.paint(cloth - cloth.grown(-1.5f), Rgba::hex(0x000000, 0.16f));
    return r;
}

void PictureBook::flagStripes(Raster& r, const Shape& cloth, const std::string& language) {
    const Rgba white = Rgba::hex(0xFFFFFF);
    if (language == "es") {
        bands(r, cloth, {{1, Rgba::hex(0xC60B1E)}, {2, Rgba::hex(0xFFC400)}, {1, Rgba::hex(0xC60B1E)}}, true);
    } else if (language == "fr") {
        bands(r, cloth, {{1, Rgba::hex(0x0055A4)}, {1, white}, {1, Rgba::hex(0xEF4135)}}, false);
    } else if (language == "it") {
        bands(r, cloth, {{1, Rgba::hex(0x009246)}, {1, white}, {1, Rgba::hex(0xCE2B37)}}, false);
    } else if (language == "de") {
        bands(r, cloth, {{1, Rgba::hex(0x000000)}, {1, Rgba::hex(0xDD0000)}, {1, Rgba::hex(0xFFCE00)}}, true);
    } else if (language == "nl") {
        bands(r, cloth, {{1, Rgba::hex(0xAE1C28)}, {1, white}, {1, Rgba::hex(0x21468B)}}, true);
    } else if (language == "ru") {
        bands(r, cloth, {{1, white}, {1, Rgba::hex(0x0039A6)}, {1, Rgba::hex(0xD52B1E)}}, true);
    } else if (language == "ca") {
        std::vector<std::pair<float, Rgba>> stripes;
        // Even indices are yellow, so the nine equal bands start and end with yellow, each 160 / 9
        // or about 17.8 pixels high.
        for (int i = 0; i < 9; ++i) stripes.push_back({1, Rgba::hex(i % 2 ? 0xDA121A : 0xFCDD09)});
        bands(r, cloth, stripes, true);
    }
}

// Blue with the white and red crosses, the diagonal red arms offset
// round the centre as on the real flag.
void PictureBook::unionFlag(Raster& r, const Shape& cloth) {
    const float w = static_cast<float>(r.width());
    const float h = static_cast<float>(r.height());
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    r.paint(cloth, Rgba::hex(0x012169));
    // Distance across the diagonal arm of the point's quarter, positive on
    // the side that follows the arm anticlockwise.
    auto across = [=](float x, float y) {
        const float px = x - cx;
        const float py = cy - y;
        const float dx = (px < 0 ? -1.0f : 1.0f) * w / 2.0f;
        const float dy = (py < 0 ? -1.0f : 1.0f) * h / 2.0f;
        const float length = std::hypot(dx, dy);
        // The cross product of arm and point, divided by the arm's length, is the signed distance
        // from the diagonal. For px = 60 and py = 0 it is -80 x 60 / 144.2, about -33.
        return (dx * py - dy * px) / length;
    };
    const float redWidth = h / 15.0f;
    r.paint(Shape([=](float x, float y) { return std::abs(across(x, y)) - h / 10.0f; }), solid(Rgba::hex(0xFFFFFF)),
            cloth);
    // Red takes only the distances from 0 to 10.67, on one side of the diagonal. The white below
    // reaches 16 both ways, so it shows 5.33 wide beside the red and 16 on the other side.
    r.paint(Shape([=](float x, float y) { return std::abs(across(x, y) - redWidth / 2.0f) - redWidth / 2.0f; }),
            solid(Rgba::hex(0xC8102E)), cloth);
    // The upright crosses come last to cover the centre, where across() jumps from one quarter to
    // the next. White is 53.3 wide and red 32.
    r.paint(Shape::box(cx, cy, w, h / 6.0f) | Shape::box(cx, cy, h / 6.0f, h), solid(Rgba::hex(0xFFFFFF)), cloth);
    r.paint(Shape::box(cx, cy, w, h / 10.0f) | Shape::box(cx, cy, h / 10.0f, h), solid(Rgba::hex(0xC8102E)), cloth);
}

// Green and red with a simplified armillary sphere and shield.
void PictureBook::portugueseFlag(Raster& r, const Shape& cloth) {
    bands(r, cloth, {{2, Rgba::hex(0x006600)}, {3, Rgba::hex(0xFF0000)}}, false);
    const float cx = r.width() * 2.0f / 5.0f;
    const float cy = r.height() / 2.0f;
    const Rgba yellow = Rgba::hex(0xFFCC00);
    const Shape sphere = Shape::circle(cx, cy, 40);
    r.paint(sphere.outline(4), yellow);
    // The segments' round ends reach past radius 40, so the intersection trims them to the circle.
    r.paint((Shape::segment({cx - 40, cy}, {cx + 40, cy}, 3) | Shape::segment({cx - 34, cy - 20}, {cx + 34, cy + 20}, 3)) &
                sphere,
            yellow);
    const Shape shield = (Shape::box(cx, cy - 4, 19, 17, 3) | Shape::circle(cx, cy + 10, 19)) & Shape::box(cx, cy + 4, 19, 26);
    r.paint(shield, Rgba::hex(0xFFFFFF));
    // Each shrunk copy covers the middle of the one before, which leaves a white rim and a red
    // border, both 4.5 pixels wide.
    r.paint(shield.grown(-4.5f), Rgba::hex(0xE4002B));
    r.paint(shield.grown(-9.0f), Rgba::hex(0xFFFFFF));
    const Rgba blue = Rgba::hex(0x003399);
    for (Point p : {Point{cx, cy - 6}, Point{cx - 6, cy + 2}, Point{cx, cy + 2}, Point{cx + 6, cy + 2}, Point{cx, cy + 10}})
        r.paint(Shape::box(p.x, p.y, 2.2f, 2.6f, 0.8f), blue);
}
