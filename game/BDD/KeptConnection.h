#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <map>
#include <memory>
#include <string>

// A dictionary connection kept open across queries, with each statement
// prepared once: a query on it costs the lookup only.
class KeptConnection {
public:
    explicit KeptConnection(SQLite::Database db) : db_(std::move(db)) {}

    SQLite::Database& database() { return db_; }
    // The statement of this SQL text, prepared on first use, reset and with
    // no value bound.
    SQLite::Statement& prepared(const std::string& sql);
    // Whether the table has the column, looked up once (a dictionary of an
    // older build lacks the columns added since).
    bool hasColumn(const std::string& table, const std::string& column);

private:
    SQLite::Database db_;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements_;
    std::map<std::string, bool, std::less<>> columns_;
};
