#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/services/Resources.h"

namespace engine {

// Resources held in memory: text resources by name, and nothing else. For
// tests and fuzz targets that give the game a text of their own.
class TextResources : public Resources {
public:
    explicit TextResources(std::map<std::string, std::string, std::less<>> texts) : texts_(std::move(texts)) {}

    std::optional<std::string> loadText(std::string_view name) const override {
        auto it = texts_.find(name);
        if (it == texts_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> loadBytes(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> picturePath(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> soundPath(std::string_view) const override { return std::nullopt; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
