#pragma once

#include <string>
#include <string_view>

#include "engine/services/AssetFetcher.h"

// Whether a language's dictionary can be read now, and the fetch of its
// archive when it cannot (a browser page fetches each archive when it is
// first needed, through the context's asset fetcher). One fetch of an
// archive runs at a time; its outcome is kept, per archive, for the
// context's lifetime, until the next request.
class DictionaryFetch {
public:
    // Missing: neither here nor asked for.
    enum class Phase { Ready, Missing, Loading, Failed };
    struct Status {
        Phase phase = Phase::Ready;
        engine::AssetFetcher::Progress progress;
        // For a failed fetch: what went wrong, in words for the log.
        std::string error;
    };

    // The archive is here, or the dictionary is installed in the data folder
    // and no reset is due to remove it.
    static bool isReady(std::string_view lang);
    // Starts fetching the archive, unless the dictionary is ready or the
    // fetch is already on its way; a failed fetch starts again.
    static void request(std::string_view lang);
    static Status status(std::string_view lang);

    // The fetches of the installed context, one entry per archive.
    struct Book;
};
