#pragma once

#include <string>
#include <string_view>

#include "engine/services/AssetFetcher.h"

// Whether a language's dictionary can be read now, and the fetch of its
// archive when it cannot (a browser page fetches each archive when it is
// first needed, through the context's asset fetcher). One fetch of an
// archive runs at a time; its outcome is kept, per archive, for the
// context's lifetime, until the next request. A fetched archive is
// unpacked into the data folder a slice each frame (Installing, the
// progress counting the bytes unpacked), so that a large dictionary never
// holds a frame up; should the unpacking fail, the dictionary is Ready all
// the same and its first query installs it as without a fetch, reporting
// what goes wrong.
class DictionaryFetch {
public:
    // Missing: neither here nor asked for.
    enum class Phase { Ready, Missing, Loading, Installing, Failed };
    struct Status {
        Phase phase = Phase::Ready;
        engine::AssetFetcher::Progress progress;
        // For a failed fetch: what went wrong, in words for the log.
        std::string error;
    };

    // The main thread's time one slice of unpacking may take.
    static constexpr int sliceMilliseconds = 8;

    // The archive is here and not being unpacked, or the dictionary is installed in the data folder
    // and no reset is due to remove it.
    static bool isReady(std::string_view lang);
    // Starts fetching the archive, unless the dictionary is ready or the
    // fetch is already on its way; a failed fetch starts again.
    static void request(std::string_view lang);
    static Status status(std::string_view lang);

    // The fetches of the installed context, one entry per archive.
    struct Book;
};
