#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"
#include "game/BDD/DataBaseAccess.h"
#include "game/BDD/WordMask.h"
#include "game/BDD/WordText.h"
#include "engine/services/Log.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "engine/services/TempFolder.h"
#include "support/MemoryLog.h"

// Small dictionaries made in the test: a database with the given words,
// packed in archives placed in a temporary asset folder, and an empty data
// folder, both installed in a fresh engine context.
class DictionaryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets());
        std::filesystem::create_directories(data());
        scope_->setResources(std::make_unique<engine::FolderResources>(assets()));
        scope_->setDataFolder(std::make_unique<engine::DataFolder>(data()));
        log_ = &septet_test::installMemoryLog(*scope_);
    }

    std::filesystem::path assets() const { return root_ / "assets"; }
    std::filesystem::path data() const { return root_ / "data"; }
    engine::MemoryLogSink& log() { return *log_; }

    static void useLanguage(const std::string& lang) { Idioma::saveIdioma(lang); }

    // A dictionary database file: tables word (WORD, tutti, mask, known,
    // shown, the last left out by useOlderLayout), known_word (WORD, mask)
    // and, once stamped, about (name, value), words given in normalized form,
    // each known unless listed in `unknown`, spelled as `spell` said. The masks are those of the language the name starts with
    // ("ES.rar"), English otherwise.
    std::filesystem::path makeDatabase(const std::string& name, const std::vector<std::string>& words,
                                       const std::vector<std::string>& unknown = {}) {
        std::filesystem::path file = root_ / "made" / name;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        std::string lang = name.size() >= 2 ? WordText::toLower(name.substr(0, 2)) : "en";
        if (DataBaseAccess::getName(lang) != WordText::toUpper(lang)) lang = "en";
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(std::string("CREATE TABLE word (WORD TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, tutti INTEGER NOT NULL, "
                            "mask INTEGER NOT NULL, known INTEGER NOT NULL") +
                (olderLayout_ ? "" : ", shown TEXT") + ") WITHOUT ROWID");
        if (!version_.empty()) {
            db.exec("CREATE TABLE about (name TEXT NOT NULL PRIMARY KEY, value TEXT NOT NULL)");
            SQLite::Statement about(db, "INSERT INTO about VALUES ('version', ?)");
            about.bind(1, version_);
            about.exec();
        }
        db.exec("CREATE TABLE known_word (WORD TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, mask INTEGER NOT NULL) "
                "WITHOUT ROWID");
        // One transaction: a commit per row takes seconds on a busy disk.
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, olderLayout_ ? "INSERT INTO word VALUES (?, 0, ?, ?)" : "INSERT INTO word VALUES (?, 0, ?, ?, ?)");
        SQLite::Statement insertKnown(db, "INSERT INTO known_word VALUES (?, ?)");
        for (const std::string& word : words) {
            const bool known = std::find(unknown.begin(), unknown.end(), word) == unknown.end();
            const auto mask = static_cast<std::int64_t>(WordMask::of(word, lang));
            insert.bind(1, word);
            insert.bind(2, mask);
            insert.bind(3, known ? 1 : 0);
            if (!olderLayout_) {
                const auto spelled = spellings_.find(word);
                if (spelled != spellings_.end()) insert.bind(4, spelled->second);
                else insert.bind(4);
            }
            insert.exec();
            insert.reset();
            if (!known) continue;
            insertKnown.bind(1, word);
            insertKnown.bind(2, mask);
            insertKnown.exec();
            insertKnown.reset();
        }
        transaction.commit();
        return file;
    }

    // The spelling the next databases made give a normalized word (día).
    void spell(const std::string& word, const std::string& spelled) { spellings_[word] = spelled; }
    // The version the next databases made hold in their table about; ""
    // (the default) makes them without that table, as older builds did.
    void stamp(const std::string& version) { version_ = version; }
    // The next databases made lack the column shown, as older builds' did.
    void useOlderLayout(bool older) { olderLayout_ = older; }
    // The version file shipped beside NAME.zip.
    void shipVersion(const std::string& name, const std::string& version) {
        std::ofstream(assets() / (name + ".version.txt")) << version << "\n";
    }

    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // An archive in the asset folder holding the given entries (name, bytes).
    void makeArchive(const std::string& archiveName, const std::vector<std::pair<std::string, std::string>>& entries) {
        std::filesystem::path file = assets() / archiveName;
        std::filesystem::remove(file);
        int code = 0;
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
        ASSERT_NE(archive, nullptr);
        for (const auto& [name, bytes] : entries) {
            void* copy = std::malloc(bytes.size() + 1);
            std::memcpy(copy, bytes.data(), bytes.size());
            zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), 1);
            ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    // The usual archive: NAME.zip holding NAME.rar with the words, known
    // unless listed in `unknown`.
    void makeDictionary(const std::string& name, const std::vector<std::string>& words,
                        const std::vector<std::string>& unknown = {}) {
        makeArchive(name + ".zip", {{name + ".rar", readFile(makeDatabase(name + ".rar", words, unknown))}});
    }

    engine::ScopedContext scope_;

private:
    septet_test::TempFolder temp_;
    const std::filesystem::path root_ = temp_.path();
    engine::MemoryLogSink* log_ = nullptr;
    std::map<std::string, std::string> spellings_;
    std::string version_;
    bool olderLayout_ = false;
};
