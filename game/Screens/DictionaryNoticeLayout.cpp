/*
 * Builds the dictionary notice as a root of its own, with a DictionaryGate on the root and the
 * visible part in a layer below it. The gate gets pointers to the parts it changes, and the
 * buttons and the back key call its methods through an engine::Ref. The caller owns the returned
 * tree, which starts with its panel hidden.
 */
#include "game/Screens/DictionaryNoticeLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/DictionaryGate.h"

namespace DictionaryNoticeLayout {

namespace {

// Takes the method as a member pointer, so both buttons share one listener that checks the Ref
// before calling.
void onClick(engine::Object& button, engine::Ref<DictionaryGate> gate, void (DictionaryGate::*action)()) {
    button.getComponent<engine::Button>()->onClick().addListener([gate, action] {
        if (DictionaryGate* notice = gate.get()) (notice->*action)();
    });
}

}  // namespace

std::unique_ptr<engine::Object> build() {
    auto root = LayoutKit::canvas(DictionaryGate::templateName);
    auto& gate = root->addComponent<DictionaryGate>();
    engine::Layer& layer = LayoutKit::layer(*root, "Panel", Palette::panelShade);
    engine::Object& shade = layer.gameObject();
    engine::Object& dialog = LayoutKit::panel(shade, "Dialog", 0, 100, 920, 520, Palette::background, 40);
    gate.label =
        LayoutKit::label(dialog, "Text", 0, 120, 820, 220, 50, Palette::ink).getComponent<engine::Text>();

    // Shifted left to make room for the amount: the bar covers -380 to 260 of the dialog, the
    // amount 270 to 430.
    engine::Object& bar = LayoutKit::panel(dialog, "Bar", -60, -20, 640, 28, Palette::tile, 14);
    auto* fill = LayoutKit::panel(bar, "Fill", 0, 0, 640, 28, Palette::success, 14).getComponent<engine::Image>();
    fill->setKind(engine::Image::Kind::Filled);
    fill->setFillAmount(0.0f);
    gate.amount = LayoutKit::label(bar, "Amount", 410, 0, 160, 70, 44, Palette::ink).getComponent<engine::Text>();
    // The amount is a child of the bar, so switching this object off hides both.
    gate.barRow = &bar;
    gate.bar = fill;

    engine::Object& retry = LayoutKit::button(dialog, "ButtonRetry", -210, -170, 380, 120, Palette::primary, "retry", 42);
    engine::Object& close =
        LayoutKit::button(dialog, "ButtonClose", 210, -170, 380, 120, Palette::tile, "close", 42, Palette::ink);
    onClick(retry, &gate, &DictionaryGate::retry);
    onClick(close, &gate, &DictionaryGate::close);
    gate.buttonRetry = &retry;
    gate.panel = &shade;
    // The back key closes the notice before it leaves the screen.
    engine::Ref<DictionaryGate> self(&gate);
    layer.onBack = [self] {
        if (DictionaryGate* notice = self.get()) notice->close();
    };
    // The shade is switched off, not the root, so the gate's own object stays active.
    shade.setActive(false);
    return root;
}

}  // namespace DictionaryNoticeLayout
