// The scripted runner's parser and steps on any bytes, on the game's own
// screens and assets (as `septet --script` plays them), with preferences in
// memory and the process's scratch data folder.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "engine/services/Resources.h"
#include "fuzz/FuzzContext.h"
#include "game/Screens/GameScreens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto scope = septet_fuzz::freshContext();
    (*scope)->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
    GameScreens::registerAll((*scope)->world());
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    const int status = ScriptRunner(out, err).run(in);
    if (status != 0 && status != 2) __builtin_trap();
    // An error is one short line, whatever the input.
    if (status == 2 && (err.str().size() > 400 || err.str().find('\n') != err.str().size() - 1)) __builtin_trap();
    return 0;
}
