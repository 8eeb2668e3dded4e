#pragma once

#include <map>
#include <variant>

#include "engine/services/PreferenceStore.h"

namespace engine {

// A store that lives only in memory: the default of a fresh test context.
class MemoryPreferenceStore : public PreferenceStore {
public:
    int getInt(std::string_view key, int defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    std::vector<std::string> keysStartingWith(std::string_view prefix) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    using Value = std::variant<int, float, std::string>;
    // Calls visit(key, value) for every value, in key order.
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (const auto& [key, value] : values_) visit(key, value);
    }

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
