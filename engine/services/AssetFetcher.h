#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Assets a front end may lack at the start and fetch when they are first
// needed, such as a browser page's large archives beside the page. Assets
// are named by the file name Resources reads them by ("EN.zip"); once one
// is fetched, Resources finds it there.
class AssetFetcher {
public:
    // Bytes received so far and the whole size; a total of 0 is unknown.
    struct Progress {
        std::uint64_t received = 0;
        std::uint64_t total = 0;
    };
    struct Handlers {
        std::function<void(Progress)> onProgress;
        // No error when the asset is here; otherwise what went wrong, in
        // words for the log.
        std::function<void(const std::optional<std::string>& error)> onDone;
    };

    virtual ~AssetFetcher() = default;
    // Whether Resources can read the asset now.
    virtual bool isHere(std::string_view fileName) const = 0;
    // Starts one transfer. Its progress and its end are posted to the main
    // thread's dispatcher, never called before fetch returns.
    void fetch(std::string_view fileName, Handlers handlers) { fetch(fileName, {}, std::move(handlers)); }
    // The same for the asset at a revision, a word naming its content (a
    // version: letters, digits, '.', '-' and '_'): a front end that keeps
    // copies of what it fetched (a browser's caches) never answers it with
    // a copy of another revision. Empty: any copy will do.
    virtual void fetch(std::string_view fileName, std::string_view revision, Handlers handlers) = 0;
};

// Every asset packed with the game is there from the start: the desktop's
// and the scripted runs' asset folder.
class PackagedAssets : public AssetFetcher {
public:
    using AssetFetcher::fetch;
    bool isHere(std::string_view) const override { return true; }
    void fetch(std::string_view fileName, std::string_view revision, Handlers handlers) override;
};

}  // namespace engine
