#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// SDL and its font and picture libraries, started for the lifetime of the
// object. Sound is started separately by SdlAudioDevice, so that a machine
// without a sound device still gets a picture.
class SdlSystem {
public:
    // Starts the video subsystem (and events). Null with a message in
    // `error` when it cannot, for example when there is no display.
    static std::unique_ptr<SdlSystem> start(std::string& error);
    // Only what needs no display: fonts and picture decoding (tests,
    // tools).
    static std::unique_ptr<SdlSystem> startWithoutVideo(std::string& error);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

private:
    explicit SdlSystem(std::uint32_t subsystems) : subsystems_(subsystems) {}
    static std::unique_ptr<SdlSystem> startWith(std::uint32_t subsystems, std::string& error);

    std::uint32_t subsystems_;
};

}  // namespace engine
