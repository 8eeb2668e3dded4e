/*
 * Plays out asset transfers frame by frame without any network. fetch records the request, fixes
 * its outcome and posts a first step to the dispatcher; each step posts the next until the
 * transfer ends in onDone. Steps hold the shared state weakly, so destroying the fetcher stops its
 * transfers without a further handler call. A name counts as here only after its transfer
 * succeeded. It needs the context's time, dispatcher and resources in place.
 */
#include "engine/services/SimulatedAssetFetcher.h"

#include <charconv>

#include "engine/core/Context.h"
#include "engine/text/TextEdits.h"

namespace engine {

struct SimulatedAssetFetcher::State {
    Settings settings;
    std::set<std::string, std::less<>> here;
    std::vector<std::string> started;
    std::vector<std::string> revisions;
    int failuresLeft = 0;
};

namespace {

// One transfer under way, kept alive by the step posted for it. frames counts the steps taken, and
// lastFrame is the frame of the latest one, or of the fetch before any.
struct SimulatedTransfer {
    std::string name;
    AssetFetcher::Handlers handlers;
    std::uint64_t total = 0;
    bool missing = false;
    bool fails = false;
    long long lastFrame = 0;
    int frames = 0;
};

// The whole text must be a number within the bounds: "12" passes for 1 to 600, while "12x", "" and
// "0" give nothing.
std::optional<int> settingIn(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// One step a frame: called at the start of each frame (and by settling
// runs in between, which take no step) until the transfer ends.
void stepTransfer(const std::weak_ptr<SimulatedAssetFetcher::State>& weak, const std::shared_ptr<SimulatedTransfer>& transfer) {
    // Held for the whole step, so the state outlives a handler that destroys the fetcher.
    const std::shared_ptr<SimulatedAssetFetcher::State> state = weak.lock();
    if (!state) return;
    const long long frame = ctx().time().frameCount();
    // Several runs within one frame count once, and a jump of several frames is still a single
    // step.
    if (frame > transfer->lastFrame) {
        transfer->lastFrame = frame;
        ++transfer->frames;
        const int all = state->settings.frames;
        const bool last = transfer->frames >= all;
        // A failing transfer stops halfway, as a dropped connection would.
        if (last && (transfer->missing || transfer->fails)) {
            if (transfer->handlers.onDone) {
                transfer->handlers.onDone(transfer->missing ? "no file " + transfer->name + " to fetch (404)"
                                                            : "the network is unreachable");
            }
            return;
        }
        // Multiplying before dividing keeps the fraction: 100 bytes over 3 frames report 33, 66
        // and 100, so the last report is exactly the total.
        const std::uint64_t received = transfer->total * static_cast<std::uint64_t>(transfer->frames) /
                                       static_cast<std::uint64_t>(all);
        if (transfer->handlers.onProgress) transfer->handlers.onProgress({received, transfer->total});
        if (last) {
            // Entered before onDone, so a handler that asks isHere gets true.
            state->here.insert(transfer->name);
            if (transfer->handlers.onDone) transfer->handlers.onDone(std::nullopt);
            return;
        }
    }
    ctx().dispatcher().post([weak, transfer] { stepTransfer(weak, transfer); });
}

}  // namespace

SimulatedAssetFetcher::Settings SimulatedAssetFetcher::Settings::parse(std::string_view text,
                                                                      std::vector<std::string>& warnings) {
    Settings settings;
    for (const KeyValueItem& setting : keyValueItems(text, " ")) {
        std::optional<int> number;
        if (setting.key == "frames" && (number = settingIn(setting.value, 1, 600))) {
            settings.frames = *number;
        } else if (setting.key == "fail" && (number = settingIn(setting.value, 0, 1000))) {
            settings.failures = *number;
        } else {
            warnings.push_back("bad fetch setting \"" + std::string(setting.item) +
                               "\" (frames=1..600, fail=0..1000)");
        }
    }
    return settings;
}

SimulatedAssetFetcher::SimulatedAssetFetcher() : SimulatedAssetFetcher(Settings{}) {}

SimulatedAssetFetcher::SimulatedAssetFetcher(Settings settings) : state_(std::make_shared<State>()) {
    state_->settings = settings;
    // Counted down apart from the settings, which keep the number asked for.
    state_->failuresLeft = settings.failures;
}

SimulatedAssetFetcher::~SimulatedAssetFetcher() = default;

bool SimulatedAssetFetcher::isHere(std::string_view fileName) const { return state_->here.contains(fileName); }

void SimulatedAssetFetcher::fetch(std::string_view fileName, std::string_view revision, Handlers handlers) {
    auto transfer = std::make_shared<SimulatedTransfer>();
    transfer->name = std::string(fileName);
    transfer->handlers = std::move(handlers);
    const std::optional<std::string> bytes = ctx().resources().loadBytes(fileName);
    // The outcome is settled at the start, but a missing name is reported only on the last frame,
    // after progress of 0 out of 0.
    transfer->missing = !bytes;
    transfer->total = bytes ? bytes->size() : 0;
    transfer->fails = state_->failuresLeft > 0;
    // A missing name uses up a failure too, though its error is the missing file's.
    if (transfer->fails) --state_->failuresLeft;
    // The starting frame takes no step: with frames=3, a fetch in frame 10 that is stepped every
    // frame ends in frame 13.
    transfer->lastFrame = ctx().time().frameCount();
    state_->started.push_back(transfer->name);
    // Added together with the name, so both lists share their indexes; fetching a name again adds
    // another entry to each.
    state_->revisions.emplace_back(revision);
    std::weak_ptr<State> weak = state_;
    ctx().dispatcher().post([weak, transfer] { stepTransfer(weak, transfer); });
}

const std::vector<std::string>& SimulatedAssetFetcher::started() const { return state_->started; }
const std::vector<std::string>& SimulatedAssetFetcher::revisions() const { return state_->revisions; }

}  // namespace engine
