/*
 * Stores the dictionary rows in a fresh SQLite file, packs a file into a zip archive and writes a
 * version text beside them. The version is a hash of table layouts and row contents, so it follows
 * what the dictionary holds and not when it was built. The database comes first, since the archive
 * copies it from disk. Archive and version file are both written under a temporary name and then
 * renamed, while the database is written in place.
 */
#include "tools/dictionary/DictionaryWriter.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <openssl/evp.h>
#include <zip.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// 1 January 2000, 00:00, in the archive's DOS date and time fields.
constexpr zip_uint16_t kDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint32_t kFileMode = S_IFREG | 0644;

// shown is the one column that may be NULL, which marks a word with no separate spelling. NOCASE
// makes words differing only in ASCII case collide on the primary key.
constexpr const char* kWordTable =
    "CREATE TABLE word (WORD TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, tutti INTEGER NOT NULL, "
    "mask INTEGER NOT NULL, known INTEGER NOT NULL, shown TEXT) WITHOUT ROWID";
constexpr const char* kKnownTable =
    "CREATE TABLE known_word (WORD TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, mask INTEGER NOT NULL) WITHOUT ROWID";
// A partial index holding only the rows with tutti = 1; SQLite uses it only for queries whose
// condition implies that.
constexpr const char* kTuttiIndex = "CREATE INDEX word_tutti ON word(tutti) WHERE tutti = 1";

// libzip reports failure as a negative number, so zero and valid entry indexes pass.
void check(int status, zip_t* archive, const std::string& what) {
    if (status < 0) throw std::runtime_error(what + ": " + zip_strerror(archive));
}

}  // namespace

// Rows are hashed in the order given, so callers must pass them sorted for equal contents to give
// equal versions. The layouts are included, so changing a table changes the version even with the
// same words.
std::string DictionaryWriter::contentVersion(const std::vector<Row>& rows) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!hash || EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr) != 1) throw std::runtime_error("SHA-256 is not available");
    const auto add = [&](const std::string& text) { EVP_DigestUpdate(hash.get(), text.data(), text.size()); };
    for (const char* layout : {kWordTable, kKnownTable, kTuttiIndex}) add(std::string(layout) + "\n");
    for (const Row& row : rows) {
        add(row.word + '\t' + (row.tutti ? '1' : '0') + '\t' + std::to_string(row.mask) + '\t' + (row.known ? '1' : '0') +
            '\t' + row.spelled + '\n');
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(hash.get(), digest.data(), &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string version;
    // Keeps the first 8 bytes of the digest as 16 hex digits, high half first: a byte of 175
    // becomes af.
    for (unsigned int i = 0; i < 8 && i < length; ++i) {
        version += kHex[digest[i] >> 4];
        version += kHex[digest[i] & 0xf];
    }
    return version;
}

void DictionaryWriter::writeVersion(const fs::path& file, const std::string& version) {
    fs::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << version << '\n';
        // Flushing here also reports an open that failed, before the old file is replaced. The
        // block then closes the stream ahead of the rename.
        if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, file);
}

std::string DictionaryWriter::writeDatabase(const fs::path& file, const std::vector<Row>& rows) {
    fs::remove(file);
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Without journal or syncing, an interrupted run can leave a broken file; the next run deletes
    // it before starting.
    db.exec("PRAGMA journal_mode = OFF");
    db.exec("PRAGMA synchronous = OFF");
    db.exec(kWordTable);
    db.exec(kKnownTable);
    db.exec("CREATE TABLE about (name TEXT NOT NULL PRIMARY KEY, value TEXT NOT NULL)");
    const std::string version = contentVersion(rows);
    // One transaction covers all inserts; otherwise each would be committed on its own, which is
    // far slower.
    SQLite::Transaction transaction(db);
    SQLite::Statement about(db, "INSERT INTO about (name, value) VALUES ('version', ?)");
    about.bind(1, version);
    about.exec();
    SQLite::Statement insert(db, "INSERT INTO word (WORD, tutti, mask, known, shown) VALUES (?, ?, ?, ?, ?)");
    SQLite::Statement insertKnown(db, "INSERT INTO known_word (WORD, mask) VALUES (?, ?)");
    for (const Row& row : rows) {
        insert.bind(1, row.word);
        insert.bind(2, row.tutti ? 1 : 0);
        insert.bind(3, static_cast<std::int64_t>(row.mask));
        insert.bind(4, row.known ? 1 : 0);
        // bind with no value sets NULL. It is needed because reset keeps old bindings, and the row
        // would otherwise inherit the previous word's spelling.
        if (row.spelled.empty()) insert.bind(5);
        else insert.bind(5, row.spelled);
        insert.exec();
        insert.reset();
        if (!row.known) continue;
        insertKnown.bind(1, row.word);
        insertKnown.bind(2, static_cast<std::int64_t>(row.mask));
        insertKnown.exec();
        insertKnown.reset();
    }
    transaction.commit();
    // Random levels draw among the pangrams.
    db.exec(kTuttiIndex);
    return version;
}

void DictionaryWriter::writeArchive(const fs::path& archivePath, const fs::path& file, const std::string& entryName) {
    fs::path temp = archivePath;
    temp += ".tmp";
    fs::create_directories(archivePath.parent_path());
    // ZIP_EXCL refuses an existing file, so a leftover from an interrupted run has to go first.
    fs::remove(temp);
    int code = 0;
    zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) throw std::runtime_error("cannot create " + temp.string());
    // libzip reads the data when the archive is closed, so the file must stay in place and
    // unchanged until then.
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    if (!source) {
        zip_discard(archive);
        throw std::runtime_error("cannot read " + file.string());
    }
    zip_int64_t index = zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once adding succeeds; after a failure it still has to be
    // freed here, before check throws.
    if (index < 0) zip_source_free(source);
    try {
        check(static_cast<int>(index), archive, "adding " + entryName);
        auto entry = static_cast<zip_uint64_t>(index);
        check(zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 9), archive, "compression");
        // The fixed date keeps the build time out of the archive entry.
        check(zip_file_set_dostime(archive, entry, kDosTime, kDosDate, 0), archive, "date");
        // Unix permissions sit in the upper 16 bits of the external attributes, hence the shift.
        check(zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, kFileMode << 16), archive, "mode");
    } catch (...) {
        zip_discard(archive);
        throw;
    }
    if (zip_close(archive) < 0) {
        // The message is copied first, because a failed close leaves the archive open and
        // discarding it frees the text.
        std::string error = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("writing " + temp.string() + ": " + error);
    }
    fs::rename(temp, archivePath);
}
