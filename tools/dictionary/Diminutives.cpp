/*
 * Builds candidate diminutives of a base form from its ending alone. `of` picks the language's
 * function, which strips stress accents, drops a final vowel that the suffix replaces, respells
 * the stem's last consonant and appends the suffixes. Endings are tested on the base as written,
 * while the results are built from the accent-stripped copy. An ending without a rule gives an
 * empty list, and nothing here looks a candidate up in a word list.
 */
#include "tools/dictionary/Diminutives.h"

#include "engine/text/Utf8.h"

namespace {

// Works on code points so that a letter of two UTF-8 bytes goes whole. The word must not be empty;
// callers have matched an ending first.
std::string dropLast(const std::string& word) {
    std::u32string points = engine::Utf8::toCodePoints(word);
    points.pop_back();
    return engine::Utf8::fromCodePoints(points);
}

// The stress moves to the suffix: the stem's written accents go (árbol →
// arbolito). Portuguese keeps its nasal ã and õ (irmãozinho).
std::string plainStress(std::string_view word) {
    std::u32string points = engine::Utf8::toCodePoints(word);
    for (char32_t& c : points) {
        switch (c) {
            case U'à': case U'á': case U'â': c = U'a'; break;
            case U'è': case U'é': case U'ê': c = U'e'; break;
            case U'í': case U'ì': c = U'i'; break;
            case U'ò': case U'ó': case U'ô': c = U'o'; break;
            case U'ú': c = U'u'; break;
            default: break;
        }
    }
    return engine::Utf8::fromCodePoints(points);
}

// c and g keep their sound before e and i (poco → poquito, amiga →
// amigueta), Spanish z becomes c (taza → tacita), ç becomes c (plaça →
// placeta, praça → pracinha) and Catalan j g (platja → platgeta).
std::string softStem(std::string stem, std::string_view lang) {
    // The first match returns, so a c produced below from z or ç is not turned into qu in turn.
    if (stem.ends_with("c")) return stem.substr(0, stem.size() - 1) + "qu";
    if (stem.ends_with("g")) return stem + "u";
    if (lang == "es" && stem.ends_with("z")) return stem.substr(0, stem.size() - 1) + "c";
    // ç takes two bytes in UTF-8, hence the 2 here against 1 for the plain letters.
    if (lang != "es" && stem.ends_with("ç")) return stem.substr(0, stem.size() - 2) + "c";
    if (lang == "ca" && stem.ends_with("j")) return stem.substr(0, stem.size() - 1) + "g";
    return stem;
}

// Each ending gives its singular and then its plural in -s: "gat" with "ito" adds gatito and
// gatitos.
void withPlurals(std::vector<std::string>& out, const std::string& stem, std::initializer_list<const char*> endings) {
    for (const char* ending : endings) {
        out.push_back(stem + ending);
        out.push_back(stem + ending + "s");
    }
}

bool endsWithAny(std::string_view word, std::initializer_list<const char*> ends) {
    for (const char* end : ends) {
        if (word.ends_with(end)) return true;
    }
    return false;
}

// A final o or a settles the gender; other endings don't, so both are offered: árbol gives
// arbolito and arbolita with their plurals.
std::vector<std::string> spanish(const std::string& base) {
    std::vector<std::string> out;
    const std::string plain = plainStress(base);
    if (base.ends_with("o")) withPlurals(out, softStem(dropLast(plain), "es"), {"ito"});
    else if (base.ends_with("a")) withPlurals(out, softStem(dropLast(plain), "es"), {"ita"});
    else if (endsWithAny(base, {"e", "é", "á", "ó", "n", "r"})) withPlurals(out, plain, {"cito", "cita"});
    else if (endsWithAny(base, {"l", "z", "d", "s"})) withPlurals(out, softStem(plain, "es"), {"ito", "ita"});
    return out;
}

std::vector<std::string> catalan(const std::string& base) {
    std::vector<std::string> out;
    const std::string plain = plainStress(base);
    if (base.ends_with("a")) {
        const std::string stem = softStem(dropLast(plain), "ca");
        // The plural changes the vowel too (caseta, casetes), which withPlurals can't express.
        out.push_back(stem + "eta");
        out.push_back(stem + "etes");
    } else if (base.ends_with("e")) {
        withPlurals(out, dropLast(plain), {"et"});
    } else if (endsWithAny(base, {"as", "es", "is", "os", "us"})) {
        // A single s between vowels would be read voiced, so it is doubled.
        withPlurals(out, plain + "s", {"et"});  // tros → trosset
    } else if (endsWithAny(base, {"t", "n", "l", "r", "p", "c", "g"})) {
        withPlurals(out, softStem(plain, "ca"), {"et"});
    }
    return out;
}

std::vector<std::string> portuguese(const std::string& base) {
    std::vector<std::string> out;
    const std::string plain = plainStress(base);
    // Must come before the test for "o", which ão also meets: irmão would otherwise lose its o and
    // take -inho.
    if (endsWithAny(base, {"ão", "ã", "é", "á", "ó", "ê", "ô", "i", "u", "l", "r"})) {
        withPlurals(out, plain, {"zinho", "zinha"});
    } else if (base.ends_with("o")) {
        withPlurals(out, softStem(dropLast(plain), "pt"), {"inho"});
    } else if (base.ends_with("a")) {
        withPlurals(out, softStem(dropLast(plain), "pt"), {"inha"});
    } else if (base.ends_with("e")) {
        // Its c is soft already (doce → docinho).
        withPlurals(out, dropLast(plain), {"inho", "inha"});
    }
    return out;
}

}  // namespace

// Letters are counted, not bytes: "pé" has three bytes but two letters and gives nothing.
std::vector<std::string> Diminutives::of(std::string_view lang, const std::string& base) {
    // Short words are mostly articles, pronouns and particles.
    if (engine::Utf8::toCodePoints(base).size() < 3) return {};
    if (lang == "es") return spanish(base);
    if (lang == "ca") return catalan(base);
    if (lang == "pt") return portuguese(base);
    return {};
}
