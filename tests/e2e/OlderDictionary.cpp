// Writes a small dictionary as builds before spellings and versions made
// them: table word (WORD, tutti, mask, known) without the spelled form,
// table known_word (WORD, mask), no table about. Words are given typed
// (día or DIA); each is stored normalized, known, with its letter mask.
//
// Usage: older_dictionary FILE LANG WORD...
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/BDD/WordMask.h"
#include "game/BDD/WordText.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: older_dictionary FILE LANG WORD...\n");
        return 2;
    }
    const std::string lang = argv[2];
    try {
        std::filesystem::remove(argv[1]);
        SQLite::Database db(argv[1], SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE word (WORD TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, tutti INTEGER NOT NULL, "
                "mask INTEGER NOT NULL, known INTEGER NOT NULL) WITHOUT ROWID");
        db.exec("CREATE TABLE known_word (WORD TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, mask INTEGER NOT NULL) "
                "WITHOUT ROWID");
        SQLite::Transaction transaction(db);
        SQLite::Statement word(db, "INSERT OR IGNORE INTO word VALUES (?, 0, ?, 1)");
        SQLite::Statement known(db, "INSERT OR IGNORE INTO known_word VALUES (?, ?)");
        for (int i = 3; i < argc; ++i) {
            const std::string normalized = WordText::clearText(argv[i]);
            const auto mask = static_cast<std::int64_t>(WordMask::of(normalized, lang));
            for (SQLite::Statement* insert : {&word, &known}) {
                insert->bind(1, normalized);
                insert->bind(2, mask);
                insert->exec();
                insert->reset();
            }
        }
        transaction.commit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "older_dictionary: %s\n", e.what());
        return 1;
    }
    return 0;
}
