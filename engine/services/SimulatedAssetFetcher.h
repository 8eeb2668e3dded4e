#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AssetFetcher.h"

namespace engine {

// A stand-in for a front end that fetches its assets, for tests and
// scripted runs: every asset is missing until fetched. A transfer reports
// its progress once a frame, at the start of each frame, and ends after a
// set number of frames; its size is the one of the file in the installed
// Resources, and a name they lack ends as a missing file would. The first
// transfers may be set to fail as they would offline.
class SimulatedAssetFetcher : public AssetFetcher {
public:
    struct Settings {
        int frames = 3;    // frames from the start of a transfer to its end, 1 to 600
        int failures = 0;  // how many transfers fail first, 0 to 1000

        // Comma-separated key=value settings: "frames=5,fail=1". A setting
        // that cannot be read is named in `warnings` and keeps its default.
        static Settings parse(std::string_view text, std::vector<std::string>& warnings);
    };

    SimulatedAssetFetcher();
    explicit SimulatedAssetFetcher(Settings settings);
    ~SimulatedAssetFetcher() override;

    using AssetFetcher::fetch;
    bool isHere(std::string_view fileName) const override;
    // The stand-in keeps no copies: the revision is only noted.
    void fetch(std::string_view fileName, std::string_view revision, Handlers handlers) override;

    // How many transfers were started, and the names they fetched, in order.
    const std::vector<std::string>& started() const;
    // The revision each of them asked for ("" for none).
    const std::vector<std::string>& revisions() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
