#pragma once

#include <filesystem>
#include <string>

#include "engine/services/AssetFetcher.h"

namespace engine {

// The browser's assets that are not packed with the page: each is fetched
// from a folder beside the page (REMOTE/NAME, or REMOTE/NAME?v=REVISION for
// a revision, so that no cache of the browser or of the page's service
// worker answers with another one) with the page's fetch(), read
// as a stream so that its progress shows, and written into the asset folder
// Resources reads, in the page's memory file system. Only one transfer of a
// name runs at a time: a second fetch of it joins the first.
class WebAssetFetcher : public AssetFetcher {
public:
    WebAssetFetcher(std::filesystem::path assetFolder, std::string remoteFolder = "dictionaries/");
    ~WebAssetFetcher() override;
    WebAssetFetcher(const WebAssetFetcher&) = delete;
    WebAssetFetcher& operator=(const WebAssetFetcher&) = delete;

    using AssetFetcher::fetch;
    bool isHere(std::string_view fileName) const override;
    void fetch(std::string_view fileName, std::string_view revision, Handlers handlers) override;

    // The address of an asset: REMOTE/NAME, with ?v=REVISION when the
    // revision is not empty and only of letters, digits, '.', '-' and '_'.
    static std::string address(const std::string& remoteFolder, std::string_view fileName, std::string_view revision);

private:
    std::filesystem::path assetFolder_;
    std::string remoteFolder_;
};

}  // namespace engine

// The page's script answers a transfer through these, on the main thread,
// between frames. Each hands its news to the dispatcher; an id that is no
// longer awaited (its fetcher is gone) is ignored.
extern "C" {
// A buffer the script fills; the one it is handed to frees it.
void* septetAssetBuffer(double size);
void septetAssetProgress(int id, double received, double total);
// The whole asset has been written beside its place (NAME.part).
void septetAssetStored(int id);
// What went wrong, as UTF-8 in a buffer from septetAssetBuffer.
void septetAssetFailed(int id, void* message, double size);
}
