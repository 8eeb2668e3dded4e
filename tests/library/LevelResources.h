/*
 * Serves texts from a map in memory as the context's resources, and counts requests so a test can
 * tell whether a text was loaded again. A test installs it first and then fills it through the
 * returned reference; the context owns the object.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Context.h"
#include "engine/services/Resources.h"

// Packed text resources held in memory ("dics/en" -> its text), counting how
// often each name is asked for.
class LevelResources : public engine::Resources {
public:
    void set(const std::string& name, std::string text) { texts_[name] = std::move(text); }
    int loads(const std::string& name) const {
        const auto it = loads_.find(name);
        return it == loads_.end() ? 0 : it->second;
    }

    std::optional<std::string> loadText(std::string_view name) const override {
        // Counted before the lookup, so a name that was never set counts too: one miss on
        // "dics/en" makes loads("dics/en") return 1.
        ++loads_[std::string(name)];
        const auto it = texts_.find(std::string(name));
        if (it == texts_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> loadBytes(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> picturePath(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> soundPath(std::string_view) const override { return std::nullopt; }

private:
    std::map<std::string, std::string> texts_;
    // Mutable because loadText is const and still has to count.
    mutable std::map<std::string, int> loads_;
};

// Installs an empty LevelResources in the current context and returns it.
inline LevelResources& installLevelResources() {
    auto resources = std::make_unique<LevelResources>();
    // Taken before the move, which leaves the pointer null; the object itself stays where it is.
    LevelResources& installed = *resources;
    engine::ctx().setResources(std::move(resources));
    return installed;
}
