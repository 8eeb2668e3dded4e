/*
 * Keeps prepared statements and column answers in maps beside one open connection; the statement
 * handed out stays owned by the map and is shared by callers using the same SQL text.
 */
#include "game/BDD/KeptConnection.h"

SQLite::Statement& KeptConnection::prepared(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        found = statements_.emplace(sql, std::make_unique<SQLite::Statement>(db_, sql)).first;
    } else {
        // SQLite refuses new bindings on a statement left mid-run, as after an exception.
        found->second->reset();
        found->second->clearBindings();
    }
    return *found->second;
}

bool KeptConnection::hasColumn(const std::string& table, const std::string& column) {
    const std::string key = table + "." + column;
    if (auto found = columns_.find(key); found != columns_.end()) return found->second;
    SQLite::Statement query(db_, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    query.bind(1, table);
    query.bind(2, column);
    return columns_.emplace(key, query.executeStep()).first->second;
}
