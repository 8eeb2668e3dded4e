/*
 * Moves files between the page's file system and localStorage. bringBack() restores a stored file
 * and keep() stores the current one; both return an empty string when nothing went wrong, else the
 * reason. They share untouchable_, which bringBack() fills and keep() obeys, so a file has to be
 * brought back before it is first kept, or an unreadable stored copy would not be protected.
 */
#include "engine/web/WebKeptFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/net/Base64.h"
#include "engine/web/LocalStorage.h"

namespace engine {

namespace fs = std::filesystem;

std::string WebKeptFiles::itemName(const fs::path& file) { return "septet.file:" + file.generic_string(); }

std::string WebKeptFiles::bringBack(const fs::path& file) {
    std::error_code ec;
    // A file already in the folder wins over the stored copy.
    if (fs::exists(file, ec)) return {};
    const std::string item = itemName(file);
    const LocalStorage::Item stored = LocalStorage::read(item);
    if (!stored.error.empty()) {
        untouchable_.insert(item);
        return "cannot read the browser's storage for " + file.string() + " (" + stored.error +
               "); it is not written over this session";
    }
    if (!stored.value) return {};
    const std::optional<std::string> bytes = Base64::decode(*stored.value);
    if (!bytes) {
        // Once the copy is made the damaged item itself stays unprotected, so the next keep() may
        // replace it.
        const std::string why = LocalStorage::write(item + ".damaged", *stored.value);
        if (!why.empty()) {
            untouchable_.insert(item);
            return "the stored copy of " + file.string() + " is damaged and cannot be set aside (" + why +
                   "); it is not written over this session";
        }
        return "the stored copy of " + file.string() + " is damaged; copied it to " + item + ".damaged";
    }
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Closed before the check, so that a failure in the last flush is seen too.
    out.close();
    if (!out) {
        // A partly written file would pass for the real one and make a later bringBack() return
        // early.
        fs::remove(file, ec);
        untouchable_.insert(item);
        return "cannot write the stored copy of " + file.string() +
               " into the data folder; it is not written over this session";
    }
    return {};
}

std::string WebKeptFiles::keep(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file.string() + " to store it";
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return "cannot read " + file.string() + " to store it";
    // Checked before encoding: 262144 bytes grow to about 349500 characters in Base64. The item
    // stored earlier stays as it is.
    if (bytes.size() > largestFile) {
        return file.string() + " has " + std::to_string(bytes.size()) + " bytes, more than the " +
               std::to_string(largestFile) + " the browser's storage keeps for a file";
    }
    const std::string item = itemName(file);
    if (untouchable_.count(item)) return "the stored copy of " + file.string() + " was not brought back and is not written over";
    const std::string why = LocalStorage::write(item, Base64::encode(bytes));
    if (!why.empty()) return "the browser refused to store " + file.string() + " (" + why + ")";
    return {};
}

}  // namespace engine
