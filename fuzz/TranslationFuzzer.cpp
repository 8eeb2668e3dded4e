// The translation-table reader on any bytes given as the packed table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/FuzzContext.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

class OneText : public engine::Resources {
public:
    explicit OneText(std::string text) : text_(std::move(text)) {}
    std::optional<std::string> loadText(std::string_view name) const override {
        if (name == Idioma::stringName) return text_;
        return std::nullopt;
    }
    std::optional<std::string> loadBytes(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> picturePath(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> soundPath(std::string_view) const override { return std::nullopt; }

private:
    std::string text_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto scope = septet_fuzz::freshContext();
    (*scope)->setResources(std::make_unique<OneText>(std::string(reinterpret_cast<const char*>(data), size)));
    Idioma::setSessionIdioma(size % 2 ? "fr" : "en");
    Idioma::updateTranslations();
    for (const char* tag : {"play", "tag", "", "progress_not_saved"}) {
        Idioma::getText(tag);
        Idioma::getTextUp(tag);
    }
    return 0;
}
