#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Context.h"
#include "engine/services/Resources.h"

// Packed resources holding only the translation resource "string".
class StringResources : public engine::Resources {
public:
    explicit StringResources(std::string text) : text_(std::move(text)) {}

    std::optional<std::string> loadText(std::string_view name) const override {
        if (name == "string") return text_;
        return std::nullopt;
    }
    std::optional<std::string> loadBytes(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> picturePath(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> soundPath(std::string_view) const override { return std::nullopt; }

private:
    std::string text_;
};

inline void installStrings(std::string text) {
    engine::ctx().setResources(std::make_unique<StringResources>(std::move(text)));
}
