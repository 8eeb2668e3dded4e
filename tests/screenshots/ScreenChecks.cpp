/*
 * Reads expectations line by line and measures the screenshot's pixels against each one. A line
 * goes from run to check, which parses it, moves its rectangle to fit the canvas, has area turn it
 * into pixel bounds, and then compares colours through the helpers below. Those that divide by an
 * area or search it need at least one pixel in it, which check makes sure of for rectangles before
 * calling them.
 */
#include "ScreenChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace {
// Pixels further apart than this from the background count as ink.
constexpr int inkDistance = 40;
}  // namespace

bool ScreenChecks::run(std::istream& checks, std::ostream& failures) {
    bool ok = true;
    std::string line;
    while (std::getline(checks, line)) {
        // Everything from # on is dropped, so colours in a check are written without it; with no #
        // find gives npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!check(line, failures)) ok = false;
    }
    return ok;
}

bool ScreenChecks::check(const std::string& line, std::ostream& failures) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    // Where the rectangle goes on a canvas taller than laid out.
    engine::Anchor anchor = engine::Anchor::Parent;
    if (kind == "top" || kind == "bottom" || kind == "stretch") {
        anchor = kind == "top" ? engine::Anchor::Top : kind == "bottom" ? engine::Anchor::Bottom : engine::Anchor::Stretch;
        in >> kind;
    }
    if (kind == "varied") {
        double share = 0;
        in >> share;
        const Area all{0, 0, picture_.width, picture_.height};
        const double apart = shareApart(all, commonest(all), inkDistance);
        if (apart >= share) return true;
        failures << line << ": only " << apart << " of the picture differs from its commonest colour\n";
        return false;
    }
    float x = 0, y = 0, w = 0, h = 0;
    in >> x >> y >> w >> h;
    y += engine::anchorShift(anchor, 0.0f, box_.growth());
    h += engine::anchorGrowth(anchor, box_.growth());
    w += engine::anchorWidthGrowth(anchor, box_.widthGrowth());
    const Area a = area(x, y, w, h);
    // Catches both a missing or unreadable number and a rectangle off the picture, whose clamped
    // bounds come out empty. A misspelt kind without four numbers ends here too, not at the
    // unknown check message.
    if (!in || a.x1 <= a.x0 || a.y1 <= a.y0) {
        failures << line << ": not a rectangle on the picture\n";
        return false;
    }
    if (kind == "plain" || kind == "colour") {
        std::string hex;
        int tolerance = 0;
        in >> hex >> tolerance;
        const Rgb want = parseColour(hex);
        if (kind == "plain") {
            const double apart = shareApart(a, want, tolerance);
            if (apart == 0) return true;
            failures << line << ": " << apart << " of the pixels are not #" << hex << "\n";
            return false;
        }
        // Only the mean has to match: half black and half white averages 127.5, rounds to 128 and
        // meets 808080 even at tolerance 0, where plain would fail.
        double sum[3] = {0, 0, 0};
        for (int py = a.y0; py < a.y1; ++py)
            for (int px = a.x0; px < a.x1; ++px) {
                const Rgb c = at(px, py);
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
            }
        const double n = static_cast<double>(a.x1 - a.x0) * (a.y1 - a.y0);
        const Rgb mean{static_cast<int>(std::lround(sum[0] / n)), static_cast<int>(std::lround(sum[1] / n)),
                       static_cast<int>(std::lround(sum[2] / n))};
        if (distance(mean, want) <= tolerance) return true;
        failures << line << ": the average colour is " << mean.r << "," << mean.g << "," << mean.b << "\n";
        return false;
    }
    if (kind == "ink") {
        double share = 0;
        in >> share;
        const double apart = shareApart(a, commonest(a), inkDistance);
        if (apart >= share) return true;
        failures << line << ": only " << apart << " of the pixels stand out\n";
        return false;
    }
    failures << line << ": unknown check \"" << kind << "\"\n";
    return false;
}

// Bounds are half-open, x1 and y1 excluded. Edges from -10.4 to 100.6 become 0 to 101 on a picture
// at least that wide.
ScreenChecks::Area ScreenChecks::area(float x, float y, float w, float h) const {
    const engine::PixelRect r = box_.toPixels({x, y}, {w, h});
    return {std::max(0, static_cast<int>(std::lround(r.x))), std::max(0, static_cast<int>(std::lround(r.y))),
            std::min(picture_.width, static_cast<int>(std::lround(r.right()))),
            std::min(picture_.height, static_cast<int>(std::lround(r.bottom())))};
}

ScreenChecks::Rgb ScreenChecks::at(int x, int y) const {
    // Four bytes a pixel, rows without padding: at width 540, pixel (3, 2) starts at byte (2 * 540
    // + 3) * 4 = 4332. x and y must lie on the picture, as area's clamping ensures.
    const std::uint8_t* p = &picture_.rgba[(static_cast<std::size_t>(y) * picture_.width + x) * 4];
    return {p[0], p[1], p[2]};
}

ScreenChecks::Rgb ScreenChecks::commonest(const Area& a) const {
    std::map<int, int> counts;
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x) {
            const Rgb c = at(x, y);
            ++counts[c.r << 16 | c.g << 8 | c.b];
        }
    // Counts exact colours, not similar ones; on a tie the lowest packed value wins, as the map is
    // ordered and max_element keeps the first.
    const auto best = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& l, const auto& r) { return l.second < r.second; });
    return {best->first >> 16, best->first >> 8 & 0xFF, best->first & 0xFF};
}

// The largest difference on a single channel: (10, 20, 30) and (12, 60, 30) are 40 apart, which is
// just not ink, since shareApart counts only what exceeds the tolerance.
int ScreenChecks::distance(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

ScreenChecks::Rgb ScreenChecks::parseColour(const std::string& hex) {
    // Read as one base 16 number and split by bytes: FF8000 becomes 255, 128, 0.
    const unsigned long v = std::stoul(hex, nullptr, 16);
    return {static_cast<int>(v >> 16 & 0xFF), static_cast<int>(v >> 8 & 0xFF), static_cast<int>(v & 0xFF)};
}

double ScreenChecks::shareApart(const Area& a, Rgb from, int tolerance) const {
    long apart = 0;
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x)
            if (distance(at(x, y), from) > tolerance) ++apart;
    return static_cast<double>(apart) / (static_cast<double>(a.x1 - a.x0) * (a.y1 - a.y0));
}
