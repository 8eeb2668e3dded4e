#include "game/BDD/KeptConnection.h"

SQLite::Statement& KeptConnection::prepared(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        found = statements_.emplace(sql, std::make_unique<SQLite::Statement>(db_, sql)).first;
    } else {
        found->second->reset();
        found->second->clearBindings();
    }
    return *found->second;
}
