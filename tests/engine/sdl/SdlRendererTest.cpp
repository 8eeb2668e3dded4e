/*
 * Draws small display lists with the real renderer into an offscreen picture and judges the result
 * by its pixels. Each draw() builds a list, renders it and reads the picture back, so the checks
 * that follow see the latest drawing. Shapes, clipping and pictures are tested with the base
 * fixture; a derived one adds text on white and measures its ink. The last test works on the font
 * alone and looks up glyphs without drawing.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "OffscreenRenderer.h"
#include "engine/core/Context.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace {

using engine::DrawItem;
using Pixel = septet_test::OffscreenRenderer::Pixel;

constexpr engine::Color red{1, 0, 0, 1};

// Allows one step of rounding per channel, as the colour goes from fractions to bytes.
bool isBar(Pixel p) {
    return std::abs(p.r - 18) <= 1 && std::abs(p.g - 18) <= 1 && std::abs(p.b - 23) <= 1;
}
bool isRed(Pixel p) { return p.r == 255 && p.g == 0 && p.b == 0; }

// The default clip is the whole picture, so an item is cut just where a test asks for it.
DrawItem rectangle(engine::PixelRect rect, engine::Color color, engine::PixelRect clip = {0, 0, 200, 200}) {
    DrawItem item;
    item.rect = rect;
    item.clip = clip;
    item.color = color;
    return item;
}

// Draws lists into a 200 x 200 picture whose every pixel starts as the bar
// colour, with the game's staged assets as resources.
class SdlRendererTest : public ::testing::Test {
protected:
    // The renderer uses the screen's SDL renderer and the font cache, so both are declared before
    // it. Destruction runs the other way, which also drops the fonts before SDL shuts down.
    SdlRendererTest() : screen(200, 200), renderer(screen.renderer(), fonts) {
        scope->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        // Keeps log messages in memory so that a test can count them.
        scope->setLog(std::make_unique<engine::MemoryLogSink>());
    }
    void draw(std::vector<DrawItem> items) {
        engine::DisplayList list(engine::Letterbox(200, 200));
        for (auto& item : items) list.add(std::move(item));
        renderer.draw(list);
        screen.readBack();
    }
    // Pixels of a row that are neither the bar colour nor `full`.
    int partialPixels(int y, int x0, int x1, bool (*full)(Pixel)) {
        int count = 0;
        for (int x = x0; x < x1; ++x)
            if (!isBar(screen.at(x, y)) && !full(screen.at(x, y))) ++count;
        return count;
    }

    engine::ScopedContext scope;
    septet_test::OffscreenRenderer screen;
    engine::FontCache fonts;
    engine::SdlRenderer renderer;
};

TEST_F(SdlRendererTest, RoundedCornersAreCutAndTheirEdgesBlended) {
    DrawItem item = rectangle({40, 40, 120, 80}, red);
    // The top left arc is centred on (70, 70). Pixel (41, 41) is about 40 away, beyond the radius
    // of 30, so it stays bar coloured.
    item.cornerRadius = 30;
    draw({item});
    EXPECT_TRUE(isBar(screen.at(41, 41)));      // cut away
    EXPECT_TRUE(isRed(screen.at(100, 80)));     // body
    EXPECT_TRUE(isRed(screen.at(41, 80)));      // straight side
    EXPECT_TRUE(isRed(screen.at(100, 41)));     // straight top
    EXPECT_TRUE(isBar(screen.at(100, 38)));     // outside
    // Along the arc, pixels are partly covered.
    int blended = 0;
    // Scans the 30 x 30 square that holds the top left arc.
    for (int y = 40; y < 70; ++y) blended += partialPixels(y, 40, 70, isRed);
    EXPECT_GE(blended, 25);
}

TEST_F(SdlRendererTest, ATranslucentRoundedPanelBlendsEvenlyWithoutSeams) {
    DrawItem item = rectangle({20, 20, 160, 100}, {1, 0, 0, 0.5f});
    item.cornerRadius = 25;
    draw({item});
    // Every pixel of the body (corner squares included, away from the arc)
    // has the same blend.
    const Pixel reference = screen.at(100, 70);
    // If two pieces of the panel overlapped, red would be blended twice: from 18 to about 136,
    // then to about 196. The points lie near edges, inside corner squares and in the body, where
    // such an overlap or a gap would show.
    for (auto [x, y] : {std::pair{44, 21}, {100, 21}, {21, 70}, {178, 70}, {100, 118}, {40, 40}, {160, 100}}) {
        const Pixel p = screen.at(x, y);
        EXPECT_EQ(p.r, reference.r) << x << "," << y;
        EXPECT_EQ(p.g, reference.g) << x << "," << y;
    }
}

TEST_F(SdlRendererTest, AFilledImageShowsOnlyItsLeftShare) {
    DrawItem item = rectangle({0, 0, 200, 50}, red);
    // 0.3 of 200 pixels ends at x = 60; the checks at 58 and 62 stay clear of the edge itself.
    item.fill = 0.3f;
    draw({item});
    EXPECT_TRUE(isRed(screen.at(10, 25)));
    EXPECT_TRUE(isRed(screen.at(58, 25)));
    EXPECT_TRUE(isBar(screen.at(62, 25)));
    EXPECT_TRUE(isBar(screen.at(190, 25)));
}

TEST_F(SdlRendererTest, NothingShowsOutsideAnItemsClip) {
    // The clip covers x 50 to 149 and y 60 to 139; its right and bottom ends, 150 and 140, are
    // already outside.
    draw({rectangle({0, 0, 200, 200}, red, {50, 60, 100, 80})});
    EXPECT_TRUE(isRed(screen.at(50, 60)));
    EXPECT_TRUE(isRed(screen.at(149, 139)));
    EXPECT_TRUE(isBar(screen.at(49, 100)));
    EXPECT_TRUE(isBar(screen.at(150, 100)));
    EXPECT_TRUE(isBar(screen.at(100, 140)));
}

TEST_F(SdlRendererTest, APictureIsDrawnMirroredWhenItsScaleIsNegative) {
    // The trumpet's bell is on its right, the mouthpiece on its left.
    DrawItem item = rectangle({0, 50, 200, 100}, engine::Color::white());
    item.kind = DrawItem::Kind::Picture;
    item.sprite = "trumpet";
    // Counts the pixels in one column of the picture's 100 rows that differ from the bar colour.
    auto columnInk = [this](int x) {
        int ink = 0;
        for (int y = 50; y < 150; ++y) ink += isBar(screen.at(x, y)) ? 0 : 1;
        return ink;
    };
    draw({item});
    // The factor of three makes the difference between the two ends plain; after mirroring, the
    // same comparison must hold the other way round.
    EXPECT_GT(columnInk(190), 3 * columnInk(10));
    item.mirrored = true;
    draw({item});
    EXPECT_GT(columnInk(10), 3 * columnInk(190));
}

TEST_F(SdlRendererTest, AMissingPictureIsAPlainRectangleAndIsReportedOnce) {
    DrawItem item = rectangle({50, 50, 100, 100}, red);
    item.kind = DrawItem::Kind::Picture;
    item.sprite = "no_such_picture";
    draw({item});
    // The second drawing is there for the count below: the name must not be reported again.
    draw({item});
    EXPECT_TRUE(isRed(screen.at(100, 100)));
    // The cast to a reference throws if the context's log is not the memory sink set by the
    // fixture.
    auto& log = dynamic_cast<engine::MemoryLogSink&>(engine::log());
    EXPECT_EQ(log.count("no_such_picture"), 1u);
}

// Ink of a text: pixels darker than the white background.
class TextDrawingTest : public SdlRendererTest {
protected:
    void drawText(const std::string& text, engine::TextAlign align, engine::PixelRect rect = {20, 60, 160, 80}) {
        DrawItem back = rectangle({0, 0, 200, 200}, engine::Color::white());
        DrawItem item = rectangle(rect, engine::Color::black());
        item.kind = DrawItem::Kind::Text;
        item.text = text;
        item.fontPixels = 24;
        item.align = align;
        // The white background comes first, as items are painted in list order and would otherwise
        // cover the text.
        draw({back, item});
    }
    // Bounding box of the ink.
    engine::PixelRect ink() {
        int x0 = 200, y0 = 200, x1 = -1, y1 = -1;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (screen.at(x, y).r > 128) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1)};
    }
};

TEST_F(TextDrawingTest, TextIsInkedInsideItsRectangleWhereItsAlignmentPutsIt) {
    drawText("Hola", engine::TextAlign::Left);
    engine::PixelRect left = ink();
    EXPECT_GE(left.x, 20);
    EXPECT_LT(left.x, 25);
    drawText("Hola", engine::TextAlign::Right);
    engine::PixelRect right = ink();
    EXPECT_LE(right.right(), 180);
    EXPECT_GT(right.right(), 175);
    drawText("Hola", engine::TextAlign::Center);
    engine::PixelRect centre = ink();
    // The rectangle spans 20 to 180 and 60 to 140, so its centre is (100, 100). The vertical
    // tolerance is wider because letters do not fill their line evenly.
    EXPECT_NEAR(centre.x + centre.w / 2, 100, 2);
    EXPECT_NEAR(centre.y + centre.h / 2, 100, 4);
}

TEST_F(TextDrawingTest, ALongTextWrapsIntoSeveralLinesInsideItsRectangle) {
    drawText("Col·lecció de paraules amb ÇÑß", engine::TextAlign::Top);
    const engine::PixelRect box = ink();
    EXPECT_GE(box.x, 20);
    EXPECT_LE(box.right(), 180);
    EXPECT_GE(box.y, 60);
    EXPECT_LE(box.bottom(), 140);
    // One line at 24 pixels cannot have ink this tall.
    EXPECT_GT(box.h, 40);  // more than one line
}

// Every character of the translation table (ten languages, Cyrillic
// included) is in both faces of the game's font.
TEST(FontCoverageTest, TheFontHasEveryLetterOfTheTranslationTable) {
    std::string error;
    auto system = engine::SdlSystem::startWithoutVideo(error);
    ASSERT_TRUE(system) << error;
    // Declared after the system, so the fonts are released while SDL is still running.
    engine::FontCache fonts;
    ASSERT_TRUE(fonts.available(false)) << "DejaVu Sans is not installed (fonts-dejavu-core)";
    std::ifstream in(std::string(SEPTET_STAGED_ASSETS) + "/string.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream all;
    all << in.rdbuf();
    // The added letters are checked even if the table does not contain them.
    const std::string text = all.str() + "ÇÑßL·LПривет";
    for (bool bold : {false, true}) {
        TTF_Font* font = fonts.font(24, bold);
        ASSERT_NE(font, nullptr);
        for (std::size_t i = 0; i < text.size();) {
            const unsigned char lead = static_cast<unsigned char>(text[i]);
            // The lead byte of a UTF-8 character tells its length. The text must be well formed,
            // as a stray continuation byte would be taken for a lead.
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            // The mask keeps the lead byte's payload, 5, 4 or 3 bits for lengths 2, 3 and 4. For
            // Ç, bytes C3 87, it leaves 3, and the loop makes (3 << 6) | 7 = 0xC7.
            std::uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
            for (int k = 1; k < length && i + k < text.size(); ++k)
                point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            i += length;
            // Line breaks, tabs and other control characters need no glyph.
            if (point < 0x20) continue;
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, point)) << "U+" << std::hex << point << (bold ? " bold" : "");
        }
    }
}

}  // namespace
