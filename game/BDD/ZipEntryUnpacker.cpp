/*
 * Unpacks one named entry of a zip archive into the data folder, through a temporary file that is
 * committed under the entry's name once all of it is read. The factories open the archive from a
 * file or from memory and go on to begin(), which finds the entry and creates the output. The
 * owner then repeats step() until it returns true; finish() or fail() sets done_ and the result. A
 * factory that fails still returns an unpacker, already done and holding the error.
 */
#include "game/BDD/ZipEntryUnpacker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/services/DataFolder.h"
#include "engine/services/Resources.h"

namespace fs = std::filesystem;

namespace {

std::string zipOpenError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the zip_error_t, so it is copied before zip_error_fini frees it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

bool writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        // A write may take only part of the block: if 40000 of 65536 bytes are taken, the next
        // round offers the other 25536. On a false return errno still tells the cause, which
        // step() reads.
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

bool isDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

// The entry's name becomes the file's name, so a name leading into a subfolder is refused too.
bool isPlainName(const std::string& name) { return engine::isSafeRelativeName(name) && name.find('/') == std::string::npos; }

}  // namespace

struct ZipEntryUnpacker::Parts {
    struct ArchiveCloser {
        void operator()(zip_t* opened) const { zip_discard(opened); }
    };
    struct EntryCloser {
        void operator()(zip_file_t* opened) const { zip_fclose(opened); }
    };
    std::unique_ptr<zip_t, ArchiveCloser> archive;
    // Declared after the archive so that it is destroyed first: an entry must be closed before the
    // archive it reads from.
    std::unique_ptr<zip_file_t, EntryCloser> entry;
    // Not owned: the folder must stay alive until the unpacking ends.
    const engine::DataFolder* folder = nullptr;
    std::string name;
    fs::path temp;
    // Is -1 while no temporary file is open; fail() takes it as the sign that there is a file to
    // remove.
    int fd = -1;
};

ZipEntryUnpacker::ZipEntryUnpacker() : parts_(std::make_unique<Parts>()) {}

ZipEntryUnpacker::~ZipEntryUnpacker() {
    // Dropping an unpacker midway closes the archive and removes the unfinished file.
    if (!done_) fail("stopped");
}

// The message comes by value because callers build it from libzip's text, which may vanish with
// the entry closed here. The diskFull flag is left alone, so a caller sets it beforehand.
void ZipEntryUnpacker::fail(std::string error) {
    Parts& parts = *parts_;
    parts.entry.reset();
    parts.archive.reset();
    if (parts.fd >= 0) {
        ::close(parts.fd);
        parts.fd = -1;
        std::error_code ignored;
        fs::remove(parts.temp, ignored);
    }
    result_.error = std::move(error);
    done_ = true;
}

std::unique_ptr<ZipEntryUnpacker> ZipEntryUnpacker::fromFile(const fs::path& archivePath, std::string_view entryName,
                                                             const engine::DataFolder& folder, std::uint64_t maxBytes) {
    std::unique_ptr<ZipEntryUnpacker> made(new ZipEntryUnpacker());
    const std::string name(entryName);
    if (!isPlainName(name)) {
        made->fail("\"" + name + "\" is not a file name of the data folder");
        return made;
    }
    const std::string shown = archivePath.filename().string();
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK keeps the open from waiting on a
    // pipe without a writer. The file type is then checked on the descriptor, so the file checked
    // is the file read.
    const int fd = ::open(archivePath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since building the message may change errno.
        const int error = errno;
        made->fail("cannot open " + shown + ": " +
                   (error == ELOOP ? std::string("it is a link") : std::generic_category().message(error)));
        return made;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        made->fail("cannot open " + shown + ": it is not a regular file");
        return made;
    }
    int code = 0;
    // zip_fdopen takes the descriptor, and closes it with the archive.
    made->parts_->archive.reset(zip_fdopen(fd, ZIP_CHECKCONS, &code));
    // When zip_fdopen fails, the descriptor still belongs to this function and must be closed
    // here.
    if (!made->parts_->archive) {
        ::close(fd);
        made->fail("cannot open " + shown + ": " + zipOpenError(code));
        return made;
    }
    made->begin(name, folder, maxBytes);
    return made;
}

std::unique_ptr<ZipEntryUnpacker> ZipEntryUnpacker::fromBytes(std::string bytes, std::string_view archiveName,
                                                              std::string_view entryName,
                                                              const engine::DataFolder& folder, std::uint64_t maxBytes) {
    std::unique_ptr<ZipEntryUnpacker> made(new ZipEntryUnpacker());
    // Moved into the object before the view is taken, because libzip goes on reading these bytes
    // in later steps.
    made->ownedBytes_ = std::move(bytes);
    made->open(made->ownedBytes_, archiveName, std::string(entryName), folder, maxBytes);
    return made;
}

std::unique_ptr<ZipEntryUnpacker> ZipEntryUnpacker::fromBytesInPlace(std::string_view bytes,
                                                                     std::string_view archiveName,
                                                                     std::string_view entryName,
                                                                     const engine::DataFolder& folder,
                                                                     std::uint64_t maxBytes) {
    std::unique_ptr<ZipEntryUnpacker> made(new ZipEntryUnpacker());
    // Nothing is copied: the caller's bytes must stay in place until the unpacking is done or the
    // unpacker destroyed.
    made->open(bytes, archiveName, std::string(entryName), folder, maxBytes);
    return made;
}

void ZipEntryUnpacker::open(std::string_view bytes, std::string_view archiveName, std::string name,
                            const engine::DataFolder& folder, std::uint64_t maxBytes) {
    if (!isPlainName(name)) return fail("\"" + name + "\" is not a file name of the data folder");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays with its owner.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    parts_->archive.reset(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!parts_->archive) {
        std::string text = "cannot open " + std::string(archiveName) + ": " + zip_error_strerror(&error);
        // Only a successful open passes the source to the archive; after a failed one it must be
        // freed here.
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        return fail(std::move(text));
    }
    zip_error_fini(&error);
    begin(std::move(name), folder, maxBytes);
}

void ZipEntryUnpacker::begin(std::string name, const engine::DataFolder& folder, std::uint64_t maxBytes) {
    Parts& parts = *parts_;
    zip_t* archive = parts.archive.get();
    parts.name = std::move(name);
    parts.folder = &folder;
    maxBytes_ = maxBytes;
    const zip_int64_t found = zip_name_locate(archive, parts.name.c_str(), ZIP_FL_ENC_RAW);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // Counts the entries other than the wanted one: an archive of 3 gives 2 when it is found and 3
    // when it is not.
    result_.ignored = static_cast<int>(count) - (found >= 0 ? 1 : 0);
    if (found < 0) return fail("the archive holds no entry \"" + parts.name + "\"");
    const auto index = static_cast<zip_uint64_t>(found);
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        // Refuses an oversized entry before a file is created; exactly maxBytes is still allowed.
        // This is only the size the archive states, so step() also counts the bytes it really
        // reads.
        if (stat.size > maxBytes) {
            return fail("\"" + parts.name + "\" says it holds " + std::to_string(stat.size) + " bytes, more than " +
                        std::to_string(maxBytes));
        }
        size_ = stat.size;
    }
    std::error_code ec;
    parts.fd = folder.createTemporary(parts.name, parts.temp, ec);
    // Set before fail(), while the error code is at hand.
    if (parts.fd < 0) result_.diskFull = isDiskFull(ec.value());
    if (parts.fd < 0) return fail("cannot create a file for \"" + parts.name + "\" in the data folder: " + ec.message());
    // From here on the temporary file exists, and fail() removes it on each error.
    parts.entry.reset(zip_fopen_index(archive, index, 0));
    if (!parts.entry) return fail("\"" + parts.name + "\": " + zip_strerror(archive));
    // The file takes its whole size at once: a file in memory (the page's)
    // would otherwise be copied to a larger buffer again and again as it
    // grows. The size is set to what was written once it is done.
    if (size_ > 0 && ::ftruncate(parts.fd, static_cast<off_t>(size_)) != 0) {
        result_.diskFull = isDiskFull(errno);
        return fail("cannot make room for \"" + parts.name + "\" in the data folder: " + std::generic_category().message(errno));
    }
}

// Reads blocks until the budget is spent; libzip checks the CRC when the
// entry has been read to its end.
bool ZipEntryUnpacker::step(std::chrono::steady_clock::duration budget) {
    // The clock is looked at only after a block has been written, so even a zero budget moves the
    // work on by one block, and a call may overrun its budget by the time one block takes.
    const auto until = std::chrono::steady_clock::now() + budget;
    Parts& parts = *parts_;
    char buffer[1 << 16];
    while (!done_) {
        const zip_int64_t read = zip_fread(parts.entry.get(), buffer, sizeof buffer);
        if (read < 0) {
            fail("\"" + parts.name + "\": " + zip_file_strerror(parts.entry.get()));
            break;
        }
        if (read == 0) {
            finish();
            break;
        }
        total_ += static_cast<std::uint64_t>(read);
        // Tested before the write, so no byte beyond the limit reaches the file.
        if (total_ > maxBytes_) {
            fail("\"" + parts.name + "\": it holds more than " + std::to_string(maxBytes_) + " bytes; stopped");
            break;
        }
        if (!writeAll(parts.fd, buffer, static_cast<std::size_t>(read))) {
            result_.diskFull = isDiskFull(errno);
            fail("\"" + parts.name + "\": cannot write it: " + std::generic_category().message(errno));
            break;
        }
        if (std::chrono::steady_clock::now() >= until) break;
    }
    // False means the budget ran out and another call is due. Once done, further calls return true
    // without reading.
    return done_;
}

void ZipEntryUnpacker::finish() {
    Parts& parts = *parts_;
    parts.entry.reset();
    parts.archive.reset();
    // Takes the descriptor out of parts, so that a later fail() cannot close it a second time.
    const int fd = std::exchange(parts.fd, -1);
    std::error_code ec;
    // begin() may have set the file to the stated size: with 1000 stated and 900 written, 100 zero
    // bytes would remain at the end, so the file is cut to 900.
    if (total_ != size_ && ::ftruncate(fd, static_cast<off_t>(total_)) != 0) {
        // Kept before close and remove, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        std::error_code ignored;
        fs::remove(parts.temp, ignored);
        result_.diskFull = isDiskFull(error);
        result_.error = "cannot store \"" + parts.name + "\": " + std::generic_category().message(error);
        done_ = true;
        return;
    }
    // The file is made again from the archive should a power cut lose the
    // rename: the folder needs no sync of its own.
    if (!parts.folder->commitTemporary(fd, parts.temp, parts.name, ec, engine::DataFolder::Sync::FileOnly)) {
        result_.diskFull = isDiskFull(ec.value());
        result_.error = "cannot store \"" + parts.name + "\": " + ec.message();
    } else {
        result_.written = true;
    }
    done_ = true;
}
