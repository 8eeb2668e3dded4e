/*
 * Builds the level list once, when the screen is created, in an order the steps depend on.
 * fillLevels adds the entries, stackEntries then counts the visible ones to place them and size
 * the content, and keepPlace scrolls within that finished content. The entry names tie the first
 * and last of these together: keepPlace finds the stored level by the "Level" name that fillLevels
 * gave it.
 */
#include "game/Scripts/NivellsScene.h"

#include <vector>

#include "engine/core/Context.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "library/Scripts/Logs.h"

void NivellsScene::onCreate() {
    showRandomLevel();
    fillLevels();
    stackEntries();
    keepPlace();
}

void NivellsScene::showRandomLevel() {
    NivellPrefab* entry = nivellRandom.get();
    if (!entry) return;
    std::string id = GamePref::getRandomNivell();
    // A language without a starting random level draws its first one here,
    // as the new-level button would.
    if (id.empty()) id = GamePref::generarUnNouNivellRandom();
    // Still empty after the draw means that no random level could be made.
    if (id.empty())
        entry->showUnavailable();
    else
        entry->inicializarLletresNivellRandom(id);
}

void NivellsScene::keepPlace() {
    engine::ScrollRect* scroll = scrollNivells.get();
    engine::Object* list = canvasNivells.get();
    if (!scroll || !list || GamePref::getGameMode() != GameMode::Predefinit) return;
    const std::string name = "Level" + std::to_string(GamePref::getNivell());
    int index = 0;
    for (auto& child : list->children()) {
        // The same filter as in stackEntries, so that index is the entry's place in the stack.
        if (!child->activeSelf() || child->isDestroyRequested()) continue;
        if (child->name() == name) {
            // The entry in the middle of the area, or as near as the list allows.
            const float area = scroll->gameObject().shownSize().y;
            // The entry's top lies alturaNivell * index down the content, and half of the area's
            // spare room goes above it. With entries of 220, an area of 1000 and index 5 this
            // gives 1100 - 390 = 710.
            scroll->setOffset(alturaNivell * static_cast<float>(index) - (area - alturaNivell) / 2.0f);
            return;
        }
        ++index;
    }
}

void NivellsScene::fillLevels() {
    engine::Object* list = canvasNivells.get();
    if (!list) return;
    const int count = NivellsPredefinits::getNNivells();
    for (int level = 0; level < count; ++level) {
        // A malformed line of the resource is no level: it gets no entry.
        if (!NivellsPredefinits::hasNivell(level)) continue;
        engine::Object* entry = engine::world().instantiate(prefabNivell, list);
        NivellPrefab* prefab = entry ? entry->getComponent<NivellPrefab>() : nullptr;
        if (!prefab) {
            Logs::error("NivellsScene: the template \"" + prefabNivell + "\" gives no level entry");
            // The instance is already a child of the list, where stackEntries would give it a
            // place.
            if (entry) engine::world().destroy(*entry);
            return;
        }
        entry->setName("Level" + std::to_string(level));
        prefab->inicialitzarNivell(level, NivellsPredefinits::getLletresNivell(level));
    }
}

void NivellsScene::stackEntries() {
    engine::Object* list = canvasNivells.get();
    if (!list) return;
    std::vector<engine::Object*> shown;
    for (auto& child : list->children())
        if (child->activeSelf() && !child->isDestroyRequested()) shown.push_back(child.get());
    if (engine::Object* none = textNoNivells.get()) none->setActive(shown.empty());
    // Positions run upwards from the middle of the content: three entries of 220 make a height of
    // 660 and lie at 220, 0 and -220.
    const float height = alturaNivell * static_cast<float>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->transform().localPosition.y = height / 2.0f - alturaNivell * (static_cast<float>(i) + 0.5f);
    if (engine::ScrollRect* scroll = scrollNivells.get())
        scroll->setContentHeight(height);
    else
        list->transform().size.y = height;
}
