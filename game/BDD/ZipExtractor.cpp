/*
 * Extracts one named entry in stages, each returning a Result with an error message as soon as it
 * fails. The name, the archive, the entry and its declared size are checked before a temporary
 * file is created. copyEntry then streams the data into that file, and commitTemporary gives it
 * its final name. The archive and entry handles are closed by their unique_ptr deleters on every
 * return path.
 */
#include "game/BDD/ZipExtractor.h"

#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "engine/services/DataFolder.h"
#include "engine/services/Resources.h"

namespace fs = std::filesystem;

namespace {

// zip_discard frees the archive without writing any change back, which suits one opened only for
// reading.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// When zip_open fails there is no archive to ask for a message, only a code. The text belongs to
// the zip_error_t, so it is copied before zip_error_fini releases it.
std::string openError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// write may accept fewer bytes than asked, so the loop advances past what was taken and goes on.
// An interrupted call is retried; on any other failure errno is left for the caller's message.
bool writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies the entry into fd; false with a message on any read, check, size
// or write failure (libzip checks the CRC when the entry has been read).
bool copyEntry(zip_t* archive, zip_uint64_t index, int fd, std::uint64_t maxBytes, std::string& error) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        error = zip_strerror(archive);
        return false;
    }
    std::uint64_t total = 0;
    char buffer[1 << 16];
    while (true) {
        const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) {
            error = zip_file_strerror(entry.get());
            return false;
        }
        if (read == 0) return true;
        // Counts the bytes really unpacked, whatever size the archive declares, and does so before
        // writing, so the file never exceeds maxBytes. With a limit of 100000 and full reads, the
        // first 65536 bytes are written and the second read, reaching 131072, stops the copy.
        total += static_cast<std::uint64_t>(read);
        if (total > maxBytes) {
            error = "it holds more than " + std::to_string(maxBytes) + " bytes; stopped";
            return false;
        }
        if (!writeAll(fd, buffer, static_cast<std::size_t>(read))) {
            error = std::string("cannot write it: ") + std::generic_category().message(errno);
            return false;
        }
    }
}

}  // namespace

ZipExtractor::Result ZipExtractor::extractEntry(const fs::path& archivePath, std::string_view entryName,
                                                const engine::DataFolder& folder, std::uint64_t maxBytes) {
    Result result;
    const std::string name(entryName);
    // A slash is refused as well, so the file lands directly in the data folder and not in a
    // subfolder.
    if (!engine::isSafeRelativeName(name) || name.find('/') != std::string::npos) {
        result.error = "\"" + name + "\" is not a file name of the data folder";
        return result;
    }
    int code = 0;
    Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        result.error = "cannot open " + archivePath.filename().string() + ": " + openError(code);
        return result;
    }
    const zip_int64_t found = zip_name_locate(archive.get(), name.c_str(), ZIP_FL_ENC_RAW);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // Set before the missing-entry return, so that failure reports it too: three entries give 2
    // when the name is found and 3 when it is not.
    result.ignored = static_cast<int>(count) - (found >= 0 ? 1 : 0);
    if (found < 0) {
        result.error = "the archive holds no entry \"" + name + "\"";
        return result;
    }
    const auto index = static_cast<zip_uint64_t>(found);
    zip_stat_t stat;
    // An early refusal that spares creating a file. If the size is not available the extraction
    // goes on, and copyEntry applies the limit.
    if (zip_stat_index(archive.get(), index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size > maxBytes) {
        result.error = "\"" + name + "\" says it holds " + std::to_string(stat.size) + " bytes, more than " +
                       std::to_string(maxBytes);
        return result;
    }

    fs::path temp;
    std::error_code ec;
    const int fd = folder.createTemporary(name, temp, ec);
    if (fd < 0) {
        result.error = "cannot create a file for \"" + name + "\" in the data folder: " + ec.message();
        return result;
    }
    std::string error;
    // Until commitTemporary runs, only the temporary name has been used, so a failed copy leaves
    // any file already stored under the entry's name as it was. Removing with ec does not throw,
    // and the copy's own message is the one returned.
    if (!copyEntry(archive.get(), index, fd, maxBytes, error)) {
        ::close(fd);
        fs::remove(temp, ec);
        result.error = "\"" + name + "\": " + error;
        return result;
    }
    if (!folder.commitTemporary(fd, temp, name, ec)) {
        result.error = "cannot store \"" + name + "\": " + ec.message();
        return result;
    }
    result.written = true;
    return result;
}
