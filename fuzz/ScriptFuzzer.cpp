// The scripted runner's parser and steps on any bytes, on an empty world
// with preferences in memory.
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "fuzz/FuzzContext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto scope = septet_fuzz::freshContext();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    const int status = ScriptRunner(out, err).run(in);
    if (status != 0 && status != 2) __builtin_trap();
    // An error is one short line, whatever the input.
    if (status == 2 && (err.str().size() > 400 || err.str().find('\n') != err.str().size() - 1)) __builtin_trap();
    return 0;
}
