/*
 * Pulls one named entry out of a zip archive, given as a file or as bytes in memory, and stores it
 * in a data folder. Both public methods check the name first, open the archive in their own way
 * and hand it to extractFrom, which finds the entry, has copyEntry stream it into a temporary file
 * and then commits that file under the entry's name. Failures come back as text in the Result,
 * with diskFull set when the system error was a full disk or quota.
 */
#include "game/BDD/ZipExtractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "engine/services/DataFolder.h"
#include "engine/services/Resources.h"

namespace fs = std::filesystem;

namespace {

// Discarding closes the archive without writing any change back, which suits an archive that is
// only read.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
// The entry handle belongs to an open archive. It lives inside copyEntry, so it is closed before
// the caller's Archive goes.
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

std::string openError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the zip_error_t, so it is copied into a string before zip_error_fini
    // releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

bool isDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

// Loops because write may take only part of the bytes, and retries when a signal interrupts it. On
// false, errno still holds the cause, which copyEntry reads straight after.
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
bool copyEntry(zip_t* archive, zip_uint64_t index, int fd, std::uint64_t maxBytes, std::string& error, bool& diskFull) {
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
        // Only a read of 0 is success: a checksum mismatch at the end of the data arrives as a
        // negative read instead, so the copy must go on until one or the other.
        if (read == 0) return true;
        total += static_cast<std::uint64_t>(read);
        // Counted before writing, so the file never grows past maxBytes. With maxBytes 100000 and
        // full reads of 65536, the second read brings the total to 131072 and stops the copy with
        // 65536 bytes written. An entry of exactly maxBytes passes.
        if (total > maxBytes) {
            error = "it holds more than " + std::to_string(maxBytes) + " bytes; stopped";
            return false;
        }
        if (!writeAll(fd, buffer, static_cast<std::size_t>(read))) {
            diskFull = isDiskFull(errno);
            error = std::string("cannot write it: ") + std::generic_category().message(errno);
            return false;
        }
    }
}

}  // namespace

namespace {

// The name serves both to find the entry and to name the stored file, so a subfolder is refused
// too: "a/b.txt" fails on its slash.
bool isPlainName(const std::string& name) { return engine::isSafeRelativeName(name) && name.find('/') == std::string::npos; }

// The expected entry of an open archive into the data folder.
ZipExtractor::Result extractFrom(zip_t* archive, const std::string& name, const engine::DataFolder& folder,
                                 std::uint64_t maxBytes) {
    ZipExtractor::Result result;
    // ZIP_FL_ENC_RAW compares the name's bytes as stored, with no guess at their encoding, and
    // case counts.
    const zip_int64_t found = zip_name_locate(archive, name.c_str(), ZIP_FL_ENC_RAW);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // With 5 entries, ignored is 4 when the name is found and 5 when it is not.
    result.ignored = static_cast<int>(count) - (found >= 0 ? 1 : 0);
    if (found < 0) {
        result.error = "the archive holds no entry \"" + name + "\"";
        return result;
    }
    const auto index = static_cast<zip_uint64_t>(found);
    zip_stat_t stat;
    // Refuses on the declared size before any file is created. A size that is missing or
    // understated gets past here, which is why copyEntry counts the real bytes as well.
    if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size > maxBytes) {
        result.error = "\"" + name + "\" says it holds " + std::to_string(stat.size) + " bytes, more than " +
                       std::to_string(maxBytes);
        return result;
    }

    fs::path temp;
    std::error_code ec;
    const int fd = folder.createTemporary(name, temp, ec);
    if (fd < 0) {
        result.diskFull = isDiskFull(ec.value());
        result.error = "cannot create a file for \"" + name + "\" in the data folder: " + ec.message();
        return result;
    }
    std::string error;
    if (!copyEntry(archive, index, fd, maxBytes, error, result.diskFull)) {
        ::close(fd);
        // The cause is already in error, so ec can be overwritten by the removal.
        fs::remove(temp, ec);
        result.error = "\"" + name + "\": " + error;
        return result;
    }
    // The file is made again from the archive should a power cut lose the
    // rename: the folder needs no sync of its own.
    if (!folder.commitTemporary(fd, temp, name, ec, engine::DataFolder::Sync::FileOnly)) {
        result.diskFull = isDiskFull(ec.value());
        result.error = "cannot store \"" + name + "\": " + ec.message();
        return result;
    }
    result.written = true;
    return result;
}

ZipExtractor::Result refused(std::string error) {
    ZipExtractor::Result result;
    result.error = std::move(error);
    return result;
}

}  // namespace

ZipExtractor::Result ZipExtractor::extractEntry(const fs::path& archivePath, std::string_view entryName,
                                                const engine::DataFolder& folder, std::uint64_t maxBytes) {
    const std::string name(entryName);
    if (!isPlainName(name)) return refused("\"" + name + "\" is not a file name of the data folder");
    const std::string shown = archivePath.filename().string();
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer; the fstat
    // below then refuses it. O_NOFOLLOW makes a link as the last path component fail with ELOOP.
    const int fd = ::open(archivePath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since building the message could change errno.
        const int error = errno;
        return refused("cannot open " + shown + ": " +
                       (error == ELOOP ? std::string("it is a link") : std::generic_category().message(error)));
    }
    struct stat info {};
    // Checks the open descriptor, not the path, so the file examined is the one that is read even
    // if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refused("cannot open " + shown + ": it is not a regular file");
    }
    int code = 0;
    // zip_fdopen takes the descriptor, and closes it with the archive.
    Archive archive(zip_fdopen(fd, ZIP_CHECKCONS, &code));
    // When the open fails the descriptor is still ours to close; after a success only the Archive
    // may close it.
    if (!archive) {
        ::close(fd);
        return refused("cannot open " + shown + ": " + openError(code));
    }
    return extractFrom(archive.get(), name, folder, maxBytes);
}

ZipExtractor::Result ZipExtractor::extractEntryFromBytes(std::string_view bytes, std::string_view archiveName,
                                                         std::string_view entryName, const engine::DataFolder& folder,
                                                         std::uint64_t maxBytes) {
    const std::string name(entryName);
    if (!isPlainName(name)) return refused("\"" + name + "\" is not a file name of the data folder");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means libzip neither copies nor frees the bytes: they must stay valid until the
    // archive is discarded, which happens before this method returns.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!archive) {
        std::string text = "cannot open " + std::string(archiveName) + ": " + zip_error_strerror(&error);
        // A successful open hands the source to the archive; after a failed one it is still ours
        // and must be freed.
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        return refused(std::move(text));
    }
    zip_error_fini(&error);
    return extractFrom(archive.get(), name, folder, maxBytes);
}
