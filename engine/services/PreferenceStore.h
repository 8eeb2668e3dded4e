#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The persistent key-value store of the app: 32-bit integers, floats and
// strings. A key holds one type; reading it as another type gives the
// default. Reading a missing key gives the default the caller passes.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int getInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    // The keys that begin with prefix, in key order (none for a store that
    // cannot list its keys).
    virtual std::vector<std::string> keysStartingWith(std::string_view prefix) const { return {}; }
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    // The changes made between beginGroup and the matching endGroup reach
    // the disk together, in one transaction, or none of them does: the
    // changes of one event (a word and its points, a grant and its flag).
    // Groups nest; the outermost end writes. Use PreferenceGroup.
    virtual void beginGroup() {}
    virtual void endGroup() {}

    // False while the store cannot keep what is set: it could not be opened
    // for writing, or a write failed and is kept in memory until a later
    // write succeeds. The player is to be told.
    virtual bool isSaving() const { return true; }
    // How many values were recovered from a damaged store at open, which
    // was then started afresh with them; nullopt when nothing was damaged.
    virtual std::optional<int> recoveredValues() const { return std::nullopt; }
};

}  // namespace engine
