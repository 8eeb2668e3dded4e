/*
 * Builds the dialogs as object trees: dialogFrame() makes the shaded canvas and its panel, and
 * listView() puts a title, an empty scrolling list and a close button into that panel. Both return
 * the root by unique_ptr, so the caller owns the tree, while the references from label() and
 * button() point into it. Parts are found again by object name, so renaming a child means changing
 * its lookups too. addRow() then works on a view made by listView().
 */
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"

#include "engine/core/Layer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Idiomes/TextScript.h"
#include "library/Scripts/Palette.h"

namespace LocalGameServiceViews {

namespace {

constexpr float listWidth = 900.0f;
// Centred in the panel, the list spans y -550 to 550, between the title's lower edge at 640 - 60 =
// 580 and the close button's upper edge at -640 + 65 = -575.
constexpr float listHeight = 1100.0f;

}  // namespace

engine::Object& place(engine::Object& object, engine::Vec2 centre, engine::Vec2 size) {
    object.transform().localPosition = {centre.x, centre.y, 0.0f};
    object.transform().size = size;
    return object;
}

engine::Image& paint(engine::Object& object, engine::Color color, float cornerRadius) {
    auto& image = object.addComponent<engine::Image>();
    image.setColor(color);
    image.setCornerRadius(cornerRadius);
    return image;
}

std::unique_ptr<engine::Object> dialogFrame(const std::string& name, float panelWidth, float panelHeight) {
    auto canvas = std::make_unique<engine::Object>(name);
    canvas->transform().size = {canvasWidth, canvasHeight};
    canvas->transform().anchor = engine::Anchor::Stretch;
    paint(*canvas, Palette::panelShade, 0.0f);
    // Open over the screen: the back key closes it first.
    canvas->addComponent<engine::Layer>();
    engine::Object& panel = place(canvas->addChild("ImageBackground"), {0, 0}, {panelWidth, panelHeight});
    paint(panel, Palette::background, 40.0f);
    return canvas;
}

engine::Object& label(engine::Object& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                      int fontSize, const std::string& tag) {
    engine::Object& object = place(parent.addChild(name), centre, size);
    auto& text = object.addComponent<engine::Text>();
    text.setColor(Palette::ink);
    text.setFontSize(fontSize);
    // Without a tag the caller sets the text itself, as addRow() does.
    if (!tag.empty()) object.addComponent<TextScript>().tagName = tag;
    return object;
}

engine::Object& button(engine::Object& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                       engine::Color color, const std::string& tag) {
    engine::Object& object = place(parent.addChild(name), centre, size);
    // A radius of half the height rounds the ends fully: 65 for a height of 130.
    paint(object, color, size.y / 2.0f);
    object.getComponent<engine::Image>()->setOutline(Palette::outline, Palette::outlineWidth);
    object.addComponent<engine::Button>();
    // label() colours its text with ink, so white has to be set after it.
    label(object, "Text", {0, 0}, {size.x - 40.0f, size.y}, 52, tag)
        .getComponent<engine::Text>()
        ->setColor(engine::Color::white());
    return object;
}

std::unique_ptr<engine::Object> listView(const std::string& name, const std::string& titleTag) {
    auto view = dialogFrame(name, 960.0f, 1500.0f);
    engine::Object& panel = *view->find("ImageBackground");
    label(panel, "TextTitle", {0, 640}, {900, 120}, 64, titleTag).getComponent<engine::Text>()->setBold(true);
    engine::Object& scroll = place(panel.addChild("Scroll"), {0, 0}, {listWidth, listHeight});
    // Starts with no height; addRow() sets it from the number of rows.
    engine::Object& content = place(scroll.addChild("Content"), {0, 0}, {listWidth, 0.0f});
    auto& rect = scroll.addComponent<engine::ScrollRect>();
    rect.setContent(&content);
    button(panel, "ButtonClose", {0, -640}, {420, 130}, Palette::primary, "close");
    return view;
}

void addRow(engine::Object& view, const std::string& name, const std::string& value, bool done) {
    engine::Object* scroll = view.find("ImageBackground/Scroll");
    auto* rect = scroll ? scroll->getComponent<engine::ScrollRect>() : nullptr;
    engine::Object* content = rect ? rect->content() : nullptr;
    // A view without the list is left unchanged.
    if (!content) return;
    // The count is taken before the row is added, so the first is Row0.
    engine::Object& row = content->addChild("Row" + std::to_string(content->childCount()));
    paint(row, Palette::tile, 20.0f);
    const engine::Color color = done ? Palette::ink : Palette::softInk;  // still readable: the row's own value says it is not done
    // The name covers x -450 to 70 and the value 100 to 440, so they stay 30 apart within the 900
    // wide row.
    label(row, "TextName", {-190, 0}, {520, rowHeight - 10.0f}, 42).getComponent<engine::Text>()->setText(name);
    label(row, "TextValue", {270, 0}, {340, rowHeight - 10.0f}, 42).getComponent<engine::Text>()->setText(value);
    for (auto* text : row.getComponentsInChildren<engine::Text>(true)) text->setColor(color);
    // The content is laid out from its top, which moves as it grows.
    const float height = static_cast<float>(content->childCount()) * rowHeight;
    rect->setContentHeight(height);
    // Earlier rows are placed again too: two rows sit at 60 and -60, and a third raises height to
    // 360 and puts them at 120, 0 and -120.
    for (std::size_t i = 0; i < content->childCount(); ++i)
        place(content->child(i), {0, height / 2.0f - rowHeight * (static_cast<float>(i) + 0.5f)},
              {listWidth, rowHeight - 10.0f});
}

}  // namespace LocalGameServiceViews
