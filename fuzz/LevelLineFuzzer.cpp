// The level-resource reader on any bytes: lines, their faults, their
// fields, and the letter key of each board.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzContext.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "library/Scripts/ReadFromResources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept for the whole run, so anything stored in the context
    // carries over to later inputs.
    static auto scope = septet_fuzz::freshContext();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : ReadFromResources::splitLines(text)) {
        if (line.find_first_of("\r\n") != std::string::npos) __builtin_trap();
        const std::string fault = ReadFromResources::lineFault(line);
        // Split even when the line has a fault, to exercise split on malformed text.
        const auto fields = ReadFromResources::split(line, ';');
        if (fault.empty()) {
            // An empty fault promises a first field with exactly kBoardLetters letters, so
            // fields[0] is read only here.
            const auto letters = ReadFromResources::split(fields[0], ',');
            if (letters.size() != ReadFromResources::kBoardLetters) __builtin_trap();
            NivellsPredefinits::getLLetresOrdre(letters);
        }
        // The raw line, however malformed, is also passed where board letters are expected.
        NivellsPredefinits::getLLetresOrdre(line);
        NivellsPredefinits::isTutti(line);
    }
    return 0;
}
