#pragma once

#include <filesystem>
#include <string>

// The page keeps one dictionary in its memory: its data folder and its
// asset folder are the page's memory file system, and every language
// played would otherwise stay there (the archive fetched, the database
// unpacked from it). Once the current language's database is installed,
// its archive goes, and so do the databases and archives of the other
// languages; a language played again comes back from the service worker's
// copy of its archive.
class WebDictionaryMemory {
public:
    explicit WebDictionaryMemory(std::filesystem::path assetFolder) : assetFolder_(std::move(assetFolder)) {}

    // Called each frame; acts once for each language, once it is installed.
    void trim();

private:
    std::filesystem::path assetFolder_;
    std::string trimmedFor_;
};
