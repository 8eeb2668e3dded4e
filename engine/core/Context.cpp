#include "engine/core/Context.h"

#include <cstdio>
#include <cstdlib>

#include "engine/services/MemoryClipboard.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/ProcessTag.h"

namespace engine {

namespace {
Context* currentContext = nullptr;

// Resources of a context that has none installed: every lookup misses.
class NoResources : public Resources {
public:
    std::optional<std::string> loadText(std::string_view) const override { return std::nullopt; }
    std::optional<std::string> loadBytes(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> picturePath(std::string_view) const override { return std::nullopt; }
    std::optional<std::filesystem::path> soundPath(std::string_view) const override { return std::nullopt; }
};

std::filesystem::path scratchFolder() {
    return temporaryFolder() / ("septet-scratch-" + processTag());
}
}  // namespace

Context::Context()
    : log_(std::make_unique<StderrLogSink>()),
      prefs_(std::make_unique<MemoryPreferenceStore>()),
      resources_(std::make_unique<NoResources>()),
      assetFetcher_(std::make_unique<PackagedAssets>()),
      dataFolder_(std::make_unique<DataFolder>(scratchFolder())),
      audio_(std::make_unique<Audio>(*resources_, std::make_unique<AudioDevice>())),
      random_(std::make_unique<RandomSource>()),
      clipboard_(std::make_unique<MemoryClipboard>()),
      wallClock_(std::make_unique<FrameWallClock>(time_, WallClock::systemSeconds())),
      dispatcher_(std::make_shared<MainThreadDispatcher>()),
      webRequests_(std::make_unique<OfflineWebRequests>()),
      imageCodec_(std::make_unique<NoImageCodec>()),
      pictureDecoder_(std::make_unique<PictureDecoder>(dispatcher_)),
      world_(std::make_unique<World>()) {
    dispatcher_->setWaker([this] { requestFrame(); });
    // Whichever web-request service is installed when the run settles.
    dispatcher_->addSettler([this] { webRequests_->waitIdle(); });
    dispatcher_->addSettler([this] { pictureDecoder_->waitIdle(); });
    dispatcher_->setErrorHandler([this](std::exception_ptr e) {
        log().write(LogLevel::Exception, describeException(e, "work handed to the main thread"));
    });
}

Context::~Context() {
    // The world goes first, while the services its components use exist;
    // they may reach this context through ctx() meanwhile.
    Context* previous = currentContext;
    currentContext = this;
    // Deleted in place rather than by reset(), which empties world_ before
    // the world's last calls reach it again through ctx().world().
    delete world_.get();
    (void)world_.release();
    currentContext = previous;
    // Threads that still hold the dispatcher post into the void.
    dispatcher_->setWaker({});
}

void Context::setResources(std::unique_ptr<Resources> resources) {
    // The clips are looked up afresh in the new resources, on the device
    // already installed: components may still hold its clips.
    std::unique_ptr<AudioDevice> device = audio_->releaseDevice();
    resources_ = std::move(resources);
    audio_ = std::make_unique<Audio>(*resources_, std::move(device));
}

void Context::setAudioDevice(std::unique_ptr<AudioDevice> device) {
    audio_ = std::make_unique<Audio>(*resources_, std::move(device));
}

void Context::requestFrame() {
    std::lock_guard lock(wakerMutex_);
    if (waker_) waker_();
}

void Context::setFrameWaker(std::function<void()> waker) {
    std::lock_guard lock(wakerMutex_);
    waker_ = std::move(waker);
}

Context& ctx() {
    if (!currentContext) {
        std::fputs("septet: no engine context is installed\n", stderr);
        std::abort();
    }
    return *currentContext;
}

bool hasContext() { return currentContext != nullptr; }

ScopedContext::ScopedContext() : ScopedContext(std::make_unique<Context>()) {}

ScopedContext::ScopedContext(std::unique_ptr<Context> context) : context_(std::move(context)), previous_(currentContext) {
    currentContext = context_.get();
}

ScopedContext::~ScopedContext() {
    context_.reset();
    currentContext = previous_;
}

}  // namespace engine
