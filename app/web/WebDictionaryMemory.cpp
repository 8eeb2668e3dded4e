/*
 * Frees the memory held by dictionaries not in use, remembering the last dictionary name handled
 * so that repeated calls return early.
 */
#include "app/web/WebDictionaryMemory.h"

#include <system_error>

#include "engine/core/Context.h"
#include "game/BDD/DataBaseAccess.h"
#include "game/Languages/Languages.h"
#include "library/Scripts/Idiomes/Idioma.h"

void WebDictionaryMemory::trim() {
    const std::string language = Idioma::getIdioma();
    const std::string current = DataBaseAccess::getName(language);
    if (current == trimmedFor_) return;
    engine::DataFolder& folder = engine::ctx().dataFolder();
    // Returning before trimmedFor_ is set makes later calls try again until the database is there.
    if (!folder.exists(DataBaseAccess::getDBName(language))) return;
    trimmedFor_ = current;
    std::error_code ignored;
    std::filesystem::remove(assetFolder_ / DataBaseAccess::getDBNameZip(language), ignored);
    for (const Languages::Entry& entry : Languages::kAll) {
        // Compares dictionary names, not codes, so an entry sharing the current dictionary keeps
        // its files.
        if (!entry.game || entry.dictionary == current) continue;
        if (folder.exists(DataBaseAccess::getDBName(entry.code))) DataBaseAccess::discardInstalled(entry.code);
        std::filesystem::remove(assetFolder_ / DataBaseAccess::getDBNameZip(entry.code), ignored);
    }
}
