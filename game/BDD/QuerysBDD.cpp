/*
 * Answers word questions by running SQL on a language's kept connection, through onDictionary,
 * which discards a failing database and tries once more. Words and boards are normalized first:
 * single words are then looked up as text, while boards become integer tests on letter masks.
 * Random levels are drawn from RandomLevelWords, which calls back into getParaules and
 * getWordMasks here to fill its memory and is forgotten when onDictionary discards the database.
 */
#include "game/BDD/QuerysBDD.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/text/Utf8.h"
#include "game/BDD/DataBaseAccess.h"
#include "game/BDD/RandomLevelWords.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordMask.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/LettersGame.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

constexpr const char* kExistsSql = "SELECT WORD FROM word WHERE WORD LIKE ? ESCAPE '\\' LIMIT 1";
constexpr const char* kKnownSql = "SELECT WORD FROM known_word WHERE WORD LIKE ? ESCAPE '\\' LIMIT 1";
constexpr const char* kSpellingSql = "SELECT shown FROM word WHERE WORD = ?";

void logFailure(std::string_view lang, const std::string& what) {
    engine::log().write(engine::LogLevel::Error, "Dictionary " + DataBaseAccess::getDBName(lang) + ": " + what);
}

// Runs work on the language's kept connection. A database that fails under
// it is removed and installed again once; a second failure, like a failed
// installation, is reported as SqliteException, as is a disk found full.
template <class Work>
auto onDictionary(std::string_view lang, Work&& work) {
    // The work can run twice, so it must build its result afresh on each run and keep nothing from
    // a failed one.
    for (int attempt = 0;; ++attempt) {
        try {
            return work(DataBaseAccess::keptConnection(lang));
        } catch (const SqliteException& e) {
            // Already in the form callers expect, so it is passed on without a second attempt.
            logFailure(lang, e.what());
            throw;
        } catch (const SQLite::Exception& e) {
            // Logged on each attempt, so a failure mended by the retry still leaves a trace. The
            // test below keeps the low byte of the code, because SQLite's extended codes hold the
            // primary code there.
            logFailure(lang, e.what());
            // A disk with no room is no fault of the file: it stays.
            if ((e.getErrorCode() & 0xff) == SQLITE_FULL) throw SqliteException(e.what(), SqliteException::Cause::DiskFull);
            DataBaseAccess::discardInstalled(lang);
            // The words in memory came from the file just discarded; the next random level must
            // read its replacement.
            RandomLevelWords::forget();
            if (attempt > 0) throw SqliteException(e.what());
        }
    }
}

// A board's letters as masks: all of them, and the required one (a
// character outside the language is in no board's mask).
struct BoardMasks {
    std::uint32_t board;
    std::uint32_t required;
};

BoardMasks boardMasks(const std::vector<std::string>& lletres, std::string_view lang) {
    std::string board;
    for (const std::string& letter : lletres) board += letter;
    const std::u32string letters = WordMask::letters(lang);
    // Element 0 is the required letter. An empty board, or a first letter outside the language,
    // ends with a required mask of 0, and then no word passes the board test.
    const std::uint32_t required = lletres.empty() ? 0 : WordMask::of(WordText::clearText(lletres[0]), letters);
    return {WordMask::of(WordText::clearText(board), letters), required & ~WordMask::kForeign};
}

// The board query as integer tests on each word's letter mask: the word
// holds the required letter and no letter outside the board.
QuerysBDD::Consulta boardQuery(const std::vector<std::string>& lletres, std::string_view lang, bool knownOnly) {
    const BoardMasks masks = boardMasks(lletres, lang);
    std::string sql = knownOnly ? "SELECT WORD FROM known_word" : "SELECT WORD FROM word";
    // With board bits 0111 and required bit 0001, a word of mask 0101 passes; 1001 fails the first
    // test for its letter outside the board, and 0110 fails the second for lacking the required
    // letter.
    sql += " WHERE (mask & ?) = 0 AND (mask & ?) <> 0 ORDER BY WORD";
    // The masks travel as decimal text, which SQLite's & operator converts to 64-bit integers. The
    // complement stays a positive number: board 0111 gives 4294967288.
    return {sql, {std::to_string(~masks.board), std::to_string(masks.required)}};
}

}  // namespace

bool QuerysBDD::existParaula(std::string_view word) { return existParaula(word, Idioma::getIdioma()); }

bool QuerysBDD::existParaula(std::string_view word, std::string_view lang) {
    // SQLite's LIKE ends a pattern at a NUL byte: "HEN\0X" would match HEN.
    if (word.find('\0') != std::string_view::npos) {
        logFailure(lang, "refused a word holding a NUL byte");
        return false;
    }
    const std::string literal = likeLiteral(clearText(word));
    return onDictionary(lang, [&](KeptConnection& kept) {
        SQLite::Statement& query = kept.prepared(kExistsSql);
        query.bind(1, literal);
        const bool found = query.executeStep();
        // The step stopped at the first row; without the reset the kept statement would hold its
        // read open until the next lookup.
        query.reset();
        return found;
    });
}

bool QuerysBDD::isKnown(std::string_view word, std::string_view lang) {
    const std::string literal = likeLiteral(clearText(word));
    return onDictionary(lang, [&](KeptConnection& kept) {
        SQLite::Statement& query = kept.prepared(kKnownSql);
        query.bind(1, literal);
        const bool found = query.executeStep();
        query.reset();
        return found;
    });
}

std::vector<std::string> QuerysBDD::getSpellings(const std::vector<std::string>& words, std::string_view lang) {
    return onDictionary(lang, [&](KeptConnection& kept) {
        std::vector<std::string> spellings;
        // A dictionary installed by an older build has no spellings: its
        // words show as typed until it is replaced, and it still judges.
        if (!kept.hasColumn("word", "shown")) {
            spellings.assign(words.size(), "");
            return spellings;
        }
        SQLite::Statement& query = kept.prepared(kSpellingSql);
        spellings.reserve(words.size());
        for (const std::string& word : words) {
            query.bind(1, clearText(word));
            // A missing row and a NULL spelling both give "", so the result keeps one entry per
            // word and the caller can match them by index.
            spellings.push_back(query.executeStep() && !query.getColumn(0).isNull() ? query.getColumn(0).getString() : "");
            // Needed before the next word can be bound to the same statement.
            query.reset();
        }
        return spellings;
    });
}

std::string QuerysBDD::clearText(std::string_view paraula) { return WordText::clearText(paraula); }

std::string QuerysBDD::reclearText(std::string_view paraula) { return WordText::reclearText(paraula); }

QuerysBDD::Consulta QuerysBDD::crearConsulta(const std::vector<std::string>& lletres) {
    return crearConsulta(lletres, Idioma::getIdioma());
}

QuerysBDD::Consulta QuerysBDD::crearConsulta(const std::vector<std::string>& lletres, std::string_view lang) {
    return boardQuery(lletres, lang, false);
}

QuerysBDD::Consulta QuerysBDD::crearConsultaConegudes(const std::vector<std::string>& lletres, std::string_view lang) {
    return boardQuery(lletres, lang, true);
}

std::vector<std::string> QuerysBDD::getParaules(const Consulta& consulta) {
    return getParaules(consulta, Idioma::getIdioma());
}

std::vector<std::string> QuerysBDD::getParaules(const Consulta& consulta, std::string_view lang) {
    return onDictionary(lang, [&](KeptConnection& kept) {
        // Prepared for this call alone and finalized on return, unlike the fixed lookups, which go
        // through prepared().
        SQLite::Statement query(kept.database(), consulta.sql);
        for (std::size_t i = 0; i < consulta.parametres.size(); ++i) {
            // SQLite numbers parameters from 1, the vector from 0.
            query.bind(static_cast<int>(i + 1), consulta.parametres[i]);
        }
        std::vector<std::string> words;
        while (query.executeStep()) words.push_back(query.getColumn("WORD").getString());
        return words;
    });
}

std::vector<std::pair<std::uint32_t, std::string>> QuerysBDD::getWordMasks(const Consulta& consulta,
                                                                          std::string_view lang) {
    return onDictionary(lang, [&](KeptConnection& kept) {
        SQLite::Statement query(kept.database(), consulta.sql);
        for (std::size_t i = 0; i < consulta.parametres.size(); ++i) {
            query.bind(static_cast<int>(i + 1), consulta.parametres[i]);
        }
        std::vector<std::pair<std::uint32_t, std::string>> rows;
        while (query.executeStep()) {
            // WordMask::kForeign is bit 31, or 2147483648, too large for a signed 32-bit integer;
            // reading 64 bits and then narrowing to unsigned keeps it.
            rows.emplace_back(static_cast<std::uint32_t>(query.getColumn("mask").getInt64()),
                              query.getColumn("WORD").getString());
        }
        return rows;
    });
}

std::string QuerysBDD::likeLiteral(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The backslash must be escaped as well, being the escape character itself: A_B becomes
        // A\_B, and A\B becomes A\\B.
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// ---- Random levels ----

namespace {

// The characters in a uniformly shuffled order (engine random source).
std::vector<std::string> shuffled(std::vector<std::string> chars) {
    // Walks from the end, swapping place k with one of 0 to k. Place k must be among the choices,
    // or some orders could not come up. Lists of zero or one character pass through unchanged.
    for (int k = static_cast<int>(chars.size()) - 1; k > 0; --k) {
        std::swap(chars[static_cast<std::size_t>(k)], chars[static_cast<std::size_t>(engine::ctx().random().range(0, k + 1))]);
    }
    return chars;
}

}  // namespace

std::string QuerysBDD::getLletresTuttiRandom() { return getLletresTuttiRandom(Idioma::getIdioma()); }

std::string QuerysBDD::getLletresTuttiRandom(std::string_view lang) {
    const std::vector<std::string>& pangrams = RandomLevelWords::of(lang).pangrams();
    if (pangrams.empty()) return "";
    const std::string& word =
        pangrams[static_cast<std::size_t>(engine::ctx().random().range(0, static_cast<int>(pangrams.size())))];
    std::string distinct;
    std::vector<std::string> seen;
    // Repeats are dropped after the shuffle, not before, which gives the weighting by occurrences:
    // among the four characters of ABCA, A comes first in 2 cases of 4, B and C in 1 each.
    for (const std::string& c : shuffled(WordText::characters(reclearText(word)))) {
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
        seen.push_back(c);
        distinct += c;
    }
    return distinct.empty() ? std::string() : NivellsPredefinits::getLLetresOrdre(distinct);
}

std::string QuerysBDD::getParaulesNivellRandom(const std::vector<std::string>& lletres) {
    return getParaulesNivellRandom(lletres, Idioma::getIdioma());
}

namespace {

// Words in display form, joined by ",".
std::string displayList(const std::vector<std::string>& words) {
    std::string list;
    for (const std::string& word : words) list += WordText::reclearText(WordText::trim(word)) + ",";
    // Each word brought its own comma, so one is left over at the end; an empty list has none to
    // remove.
    if (!list.empty()) list.pop_back();
    return list;
}

}  // namespace

std::string QuerysBDD::getParaulesNivellRandom(const std::vector<std::string>& lletres, std::string_view lang) {
    // The same masks as the SQL board query uses, so the test in memory and knownWordsOfBoard
    // select by the same rule.
    const BoardMasks masks = boardMasks(lletres, lang);
    return displayList(RandomLevelWords::of(lang).fitting(masks.board, masks.required));
}

std::string QuerysBDD::knownWordsOfBoard(const std::vector<std::string>& lletres, std::string_view lang) {
    return displayList(getParaules(crearConsultaConegudes(lletres, lang), lang));
}
