#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Log.h"
#include "engine/services/MemoryPreferenceStore.h"

namespace engine {

// What the stores that keep their values somewhere (a SQLite file, the
// browser's storage) share: every read answers from a copy in memory, and
// every change goes to that copy at once and is handed to the store to
// write, after the change itself or, inside a group (beginGroup), when the
// outermost group ends.
class CachedPreferenceStore : public PreferenceStore {
public:
    int getInt(std::string_view key, int defaultValue = 0) const override { return values_.getInt(key, defaultValue); }
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return values_.getFloat(key, defaultValue);
    }
    std::string getString(std::string_view key, std::string_view defaultValue = "") const override {
        return values_.getString(key, defaultValue);
    }
    bool hasKey(std::string_view key) const override { return values_.hasKey(key); }
    std::vector<std::string> keysStartingWith(std::string_view prefix) const override {
        return values_.keysStartingWith(prefix);
    }
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void beginGroup() override { ++groupDepth_; }
    void endGroup() override;

    // A line for the engine's log, or for standard error before there is
    // a context.
    static void report(LogLevel level, const std::string& message);

protected:
    using Value = MemoryPreferenceStore::Value;

    // A change to write: the key set to the value, or deleted (nullopt).
    virtual void recordChange(std::string_view key, std::optional<Value> value) = 0;
    // Every value deleted.
    virtual void recordDeleteAll() = 0;
    // Writes what was recorded; called after each change outside a group
    // and when the outermost group ends.
    virtual void flush() = 0;

    bool inGroup() const { return groupDepth_ > 0; }

    // The copy every read answers from.
    MemoryPreferenceStore values_;

private:
    void flushOutsideGroup();

    int groupDepth_ = 0;
};

}  // namespace engine
