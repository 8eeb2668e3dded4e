/*
 * Wraps the Hunspell library and adds what the code here reads from the .dic file itself. Spelling
 * and stem questions go to the library, while flag and entry questions are answered from a map
 * that the constructor fills once, after the library object is made. The two can differ: the
 * library also accepts forms built by affix rules, whereas the map knows only listed entries.
 */
#include "tools/words/HunspellLexicon.h"

#include <hunspell.hxx>

#include <fstream>
#include <stdexcept>

#include "game/Languages/Languages.h"

namespace fs = std::filesystem;

namespace {

std::string baseName(std::string_view lang) { return std::string(Languages::of(lang).hunspell); }

// A .dic entry is "word/FLAGS" followed by optional morphological fields;
// a slash escaped with a backslash belongs to the word.
std::pair<std::string, std::string> splitEntry(const std::string& line) {
    // An entry km\/h/AB followed by a tab gives the word "km/h" and the flags "AB". A backslash
    // before anything but a slash is kept.
    std::string word;
    std::size_t i = 0;
    for (; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '/') {
            word += '/';
            ++i;
        } else if (line[i] == '/' || line[i] == '\t' || line[i] == ' ') {
            break;
        } else {
            word += line[i];
        }
    }
    std::string flags;
    if (i < line.size() && line[i] == '/') {
        for (++i; i < line.size() && line[i] != '\t' && line[i] != ' '; ++i) flags += line[i];
    }
    return {word, flags};
}

}  // namespace

HunspellLexicon::HunspellLexicon(const fs::path& aff, const fs::path& dic) {
    if (!fs::exists(aff) || !fs::exists(dic)) {
        throw std::runtime_error("missing hunspell dictionary " + dic.string() + " (apt-get install hunspell-ca hunspell-de-de hunspell-en-us hunspell-es hunspell-fr hunspell-it hunspell-nl hunspell-pt-pt)");
    }
    hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    readFlags(dic);
}

// Defined here because unique_ptr needs the complete Hunspell type to delete it, and the header
// only declares it.
HunspellLexicon::~HunspellLexicon() = default;

bool HunspellLexicon::spells(const std::string& word) const { return hunspell_->spell(word); }

std::vector<std::string> HunspellLexicon::stems(const std::string& word) const { return hunspell_->stem(word); }

std::string HunspellLexicon::flagsOf(const std::string& baseForm) const {
    auto it = flags_.find(baseForm);
    return it == flags_.end() ? std::string() : it->second;
}

fs::path HunspellLexicon::affFile(const fs::path& folder, std::string_view lang) {
    return folder / (baseName(lang) + ".aff");
}

fs::path HunspellLexicon::dicFile(const fs::path& folder, std::string_view lang) {
    return folder / (baseName(lang) + ".dic");
}

void HunspellLexicon::readFlags(const fs::path& dic) {
    std::ifstream in(dic);
    std::string line;
    std::getline(in, line);  // the entry count
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '\t' || line[0] == '#') continue;
        auto [word, flags] = splitEntry(line);
        // Entries with the same spelling join their flags: X and Y become XY. An entry without
        // flags still creates its key, which hasEntry() relies on.
        if (!word.empty()) flags_[word] += flags;
    }
}
