#pragma once

#include <filesystem>
#include <memory>
#include <variant>

#include "engine/services/MemoryPreferenceStore.h"

namespace SQLite {
class Database;
}

namespace engine {

// The preference store kept in one SQLite file. Every write is a committed
// transaction with a full sync before the call returns, so a process killed
// at any moment keeps every value that was set. Reads come from a copy in
// memory loaded at open.
//
// A file that cannot be opened or written is reported to the engine log;
// the store then keeps working in memory for the rest of the session.
class SqlitePreferenceStore : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;

    int getInt(std::string_view key, int defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    // False when the file could not be opened and only memory is used.
    bool isPersistent() const { return db_ != nullptr; }

private:
    using Value = std::variant<int, float, std::string>;
    void open(const std::filesystem::path& file);
    // Writes the row of key; the copy in memory already holds the value.
    void store(std::string_view key, const Value& value);

    std::unique_ptr<SQLite::Database> db_;
    // The copy in memory that every read answers from.
    MemoryPreferenceStore values_;
};

}  // namespace engine
