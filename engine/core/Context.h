#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/AssetFetcher.h"
#include "engine/services/Clipboard.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/ImageCodec.h"
#include "engine/services/PictureDecoder.h"
#include "engine/services/Log.h"
#include "engine/services/MainThreadDispatcher.h"
#include "engine/services/PictureShelf.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/services/WallClock.h"
#include "engine/services/WebRequests.h"

namespace engine {

// Everything a running game reaches: the world and its clock and input, and
// the services behind their interfaces. One context is installed at a time
// (ctx()); each test installs a fresh one with ScopedContext, so nothing is
// shared between tests.
//
// A fresh context is headless: memory preferences, no resources, a data
// folder in the system's temporary folder, every asset packed (nothing to
// fetch), silent audio, standard-error log, a clipboard in memory, a wall clock that starts at the system time and
// runs with the frame clock, no web access and no picture decoder.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    World& world() { return *world_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    DeviceInfo& device() { return device_; }
    PreferenceStore& prefs() { return *prefs_; }
    Resources& resources() { return *resources_; }
    // Assets that arrive after the start (a browser page's archives).
    AssetFetcher& assetFetcher() { return *assetFetcher_; }
    DataFolder& dataFolder() { return *dataFolder_; }
    Audio& audio() { return *audio_; }
    RandomSource& random() { return *random_; }
    LogSink& log() { return *log_; }
    Clipboard& clipboard() { return *clipboard_; }
    WallClock& wallClock() { return *wallClock_; }
    // Work handed to the main thread; it runs at the start of each frame.
    MainThreadDispatcher& dispatcher() { return *dispatcher_; }
    // For threads that may outlive this context: posting to a dispatcher
    // whose context is gone is harmless, the work never runs.
    std::shared_ptr<MainThreadDispatcher> dispatcherHandle() { return dispatcher_; }
    // Asynchronous GET requests; scripted runs settle on them.
    WebRequests& webRequests() { return *webRequests_; }
    ImageCodec& imageCodec() { return *imageCodec_; }
    // Decodes pictures from outside off the main thread; scripted runs
    // settle on it.
    PictureDecoder& pictureDecoder() { return *pictureDecoder_; }
    // Pictures made at run time, drawn by name.
    PictureShelf& pictures() { return pictures_; }

    void setPrefs(std::unique_ptr<PreferenceStore> prefs) { prefs_ = std::move(prefs); }
    void setResources(std::unique_ptr<Resources> resources);
    void setAssetFetcher(std::unique_ptr<AssetFetcher> fetcher) { assetFetcher_ = std::move(fetcher); }
    void setDataFolder(std::unique_ptr<DataFolder> folder) { dataFolder_ = std::move(folder); }
    void setAudioDevice(std::unique_ptr<AudioDevice> device);
    void setRandom(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }
    void setLog(std::unique_ptr<LogSink> log) { log_ = std::move(log); }
    void setClipboard(std::unique_ptr<Clipboard> clipboard) { clipboard_ = std::move(clipboard); }
    void setWallClock(std::unique_ptr<WallClock> clock) { wallClock_ = std::move(clock); }
    void setWebRequests(std::unique_ptr<WebRequests> requests) { webRequests_ = std::move(requests); }
    void setImageCodec(std::unique_ptr<ImageCodec> codec) { imageCodec_ = std::move(codec); }

    // The switch of the debug messages the layers above write, on in a
    // fresh context. Read from the threads of services that log, hence
    // atomic.
    bool debugLogging() const { return debugLogging_; }
    void setDebugLogging(bool on) { debugLogging_ = on; }

    // Quitting: the frame loop ends after the current frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Asks for a frame soon: a frame loop that sleeps until its next event
    // wakes. Callable from any thread, so that work finished elsewhere is
    // taken at once; does nothing while no loop has installed a waker.
    void requestFrame();
    void setFrameWaker(std::function<void()> waker);

    // Services of the layers above the engine (game services, ads...),
    // one per type, owned by the context.
    template <class T>
    T* service() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : std::static_pointer_cast<T>(it->second).get();
    }
    // The same, shared: for an owner that may outlive the context's hold.
    template <class T>
    std::shared_ptr<T> sharedService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    void provide(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::move(service);
    }

private:
    Time time_;
    Input input_;
    Screen screen_;
    DeviceInfo device_;
    std::unique_ptr<LogSink> log_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<AssetFetcher> assetFetcher_;
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Clipboard> clipboard_;
    std::unique_ptr<WallClock> wallClock_;
    std::mutex wakerMutex_;
    std::function<void()> waker_;
    std::shared_ptr<MainThreadDispatcher> dispatcher_;
    // After the dispatcher: its worker posts there until it stops.
    std::unique_ptr<WebRequests> webRequests_;
    std::unique_ptr<ImageCodec> imageCodec_;
    // After the codec, which its thread uses until it stops.
    std::unique_ptr<PictureDecoder> pictureDecoder_;
    PictureShelf pictures_;
    // After the waker: a service may ask for a frame while it goes.
    std::map<std::type_index, std::shared_ptr<void>> services_;
    bool quitRequested_ = false;
    std::atomic<bool> debugLogging_{true};
    // Declared last: objects are destroyed while the services still exist.
    std::unique_ptr<World> world_;
};

// The installed context. Aborts with a message when none is installed.
Context& ctx();
// Whether a context is installed (objects built outside any, as in a
// test of their geometry, are placed as laid out).
bool hasContext();

// Installs a context for its lifetime and restores the previous one.
class ScopedContext {
public:
    ScopedContext();
    explicit ScopedContext(std::unique_ptr<Context> context);
    ~ScopedContext();
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;
    Context& operator*() { return *context_; }
    Context* operator->() { return context_.get(); }

private:
    std::unique_ptr<Context> context_;
    Context* previous_;
};

// Short forms used throughout the game.
inline World& world() { return ctx().world(); }
inline Time& time() { return ctx().time(); }
inline PreferenceStore& prefs() { return ctx().prefs(); }
inline LogSink& log() { return ctx().log(); }

}  // namespace engine
