// The translation-table reader on any bytes given as the packed table.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/services/TextResources.h"
#include "fuzz/FuzzContext.h"
#include "library/Scripts/Idiomes/Idioma.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto scope = septet_fuzz::freshContext();
    (*scope)->setResources(std::make_unique<engine::TextResources>(std::map<std::string, std::string, std::less<>>{
                               {Idioma::stringName, std::string(reinterpret_cast<const char*>(data), size)}}));
    // The input's length picks the language, so both are reached without spending a byte of the
    // table: 5 bytes give "fr", 4 give "en".
    Idioma::setSessionIdioma(size % 2 ? "fr" : "en");
    Idioma::updateTranslations();
    // The texts are discarded, since only a crash counts here; the empty tag is tried as well.
    for (const char* tag : {"play", "tag", "", "progress_not_saved"}) {
        Idioma::getText(tag);
        Idioma::getTextUp(tag);
    }
    return 0;
}
