#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Hunspell;

// One language's hunspell dictionary: whether a spelling is a word, the
// base forms (stems) of a word, and the affix flags of a base form as its
// .dic file lists them.
class HunspellLexicon {
public:
    // aff and dic are the two files of the dictionary (UTF-8).
    HunspellLexicon(const std::filesystem::path& aff, const std::filesystem::path& dic);
    ~HunspellLexicon();
    HunspellLexicon(const HunspellLexicon&) = delete;
    HunspellLexicon& operator=(const HunspellLexicon&) = delete;

    bool spells(const std::string& word) const;
    std::vector<std::string> stems(const std::string& word) const;
    // The flags of every .dic entry spelled exactly so, joined; "" when none.
    std::string flagsOf(const std::string& baseForm) const;
    // Whether the .dic file has an entry spelled exactly so.
    bool hasEntry(const std::string& baseForm) const { return flags_.contains(baseForm); }

    // The files of a game language's dictionary in folder.
    static std::filesystem::path affFile(const std::filesystem::path& folder, std::string_view lang);
    static std::filesystem::path dicFile(const std::filesystem::path& folder, std::string_view lang);

private:
    void readFlags(const std::filesystem::path& dic);

    std::unique_ptr<Hunspell> hunspell_;
    std::unordered_map<std::string, std::string> flags_;
};
