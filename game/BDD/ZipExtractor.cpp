#include "game/BDD/ZipExtractor.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/services/Resources.h"

namespace fs = std::filesystem;

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

std::string openError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// True when the target's folder, links resolved, is the folder or inside it.
bool staysInside(const fs::path& folder, const fs::path& target) {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    if (!root.has_filename()) root = root.parent_path();
    fs::path parent = fs::weakly_canonical(target.parent_path(), ec);
    if (ec) return false;
    auto [rootEnd, parentIt] = std::mismatch(root.begin(), root.end(), parent.begin(), parent.end());
    return rootEnd == root.end();
}

// Copies one entry to the file; false with a message on any read, check or
// write failure (libzip checks the CRC when the entry has been read).
bool copyEntry(zip_t* archive, zip_uint64_t index, const fs::path& file, std::string& error) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        error = zip_strerror(archive);
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        error = "cannot create " + file.string();
        return false;
    }
    char buffer[1 << 16];
    while (true) {
        zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) {
            error = zip_file_strerror(entry.get());
            return false;
        }
        if (read == 0) break;
        if (std::fwrite(buffer, 1, static_cast<std::size_t>(read), out.get()) != static_cast<std::size_t>(read)) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    if (std::fflush(out.get()) != 0) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool extractEntry(zip_t* archive, zip_uint64_t index, const fs::path& target, std::string& error) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    fs::path temp = target;
    temp += ".part";
    bool ok = copyEntry(archive, index, temp, error);
    if (ok) {
        fs::rename(temp, target, ec);
        if (ec) error = "cannot rename " + temp.string() + ": " + ec.message();
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

}  // namespace

ZipExtractor::Result ZipExtractor::extract(const fs::path& archivePath, const fs::path& folder) {
    Result result;
    int code = 0;
    Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        result.error = "cannot open " + archivePath.filename().string() + ": " + openError(code);
        return result;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        std::string name = raw ? raw : "";
        if (!name.empty() && name.back() == '/') continue;  // a folder entry
        fs::path target = folder / fs::path(name);
        if (!engine::isSafeRelativeName(name) || !staysInside(folder, target)) {
            ++result.refused;
            if (result.error.empty()) result.error = "refused entry \"" + name + "\": it would leave the folder";
            continue;
        }
        std::string error;
        if (!extractEntry(archive.get(), index, target, error)) {
            result.error = name + ": " + error;
            return result;
        }
        ++result.written;
    }
    return result;
}
