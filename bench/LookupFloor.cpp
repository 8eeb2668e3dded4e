// The least a word check can cost as a command: a program linked only with
// SQLite that opens a dictionary, looks one word up and prints the answer.
// bench/commands.sh compares septet's words and levels commands against it.

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lookup-floor DATABASE WORD\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 1;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM word WHERE WORD = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, argv[2], static_cast<int>(std::strlen(argv[2])), SQLITE_STATIC);
    std::printf("%s\t%s\n", argv[2], sqlite3_step(statement) == SQLITE_ROW ? "yes" : "no");
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return 0;
}
