// The preference store opening a file of any bytes: it reads what it can,
// or moves the file aside and starts afresh; a value set is then kept.
#include <cstdint>

#include "engine/services/SqlitePreferenceStore.h"
#include "fuzz/FuzzContext.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto scope = septet_fuzz::freshContext();
    const auto folder = septet_fuzz::scratchFolder("prefs");
    const auto file = folder / "prefs.sqlite";
    septet_fuzz::writeFile(file, data, size);
    {
        engine::SqlitePreferenceStore store(file);
        store.getInt("game_coins");
        store.getString("IDIOMA");
        store.setInt("game_coins", 42);
        if (store.isSaving() && store.getInt("game_coins") != 42) __builtin_trap();
    }
    engine::SqlitePreferenceStore again(file);
    if (again.isSaving() && again.getInt("game_coins") != 42) __builtin_trap();
    return 0;
}
