/*
 * Checks the answer whether sound output may exist, against a made-up environment and temporary
 * folders instead of the machine's own sound setup. The probe is built from a function that looks
 * up environment variables and from a device folder; the query then takes an optional driver name
 * and fills in a reason. The table gives a row at most one source of sound, so a wrong answer
 * points to one rule.
 */
#include "engine/sdl/SoundOutputProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/services/TempFolder.h"

namespace {

TEST(SoundOutputProbeTest, FindsADeviceASoundServerOrADriverAskedFor) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        const char* deviceFile;  // in the device folder, or null
        const char* runtimeFile;  // in XDG_RUNTIME_DIR, or null
        const char* askedDriver;
        bool output;
    };
    const Case cases[] = {
        {"nothing at all", {}, nullptr, nullptr, nullptr, false},
        {"only capture and control devices", {}, "pcmC0D0c", nullptr, nullptr, false},
        {"a playback device", {}, "pcmC0D0p", nullptr, nullptr, true},
        {"a PulseAudio socket", {}, nullptr, "pulse/native", nullptr, true},
        {"a PipeWire socket", {}, nullptr, "pipewire-0", nullptr, true},
        {"a remote PulseAudio server", {{"PULSE_SERVER", "tcp:speakers"}}, nullptr, nullptr, nullptr, true},
        {"another file in the runtime folder", {}, nullptr, "bus", nullptr, false},
        {"a driver asked for by name", {}, nullptr, nullptr, "dummy", true},
        {"an empty driver name", {}, nullptr, nullptr, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        septet_test::TempFolder devices;
        // Both folders are new for each row, so a file written for one row cannot change the
        // answer of the next.
        septet_test::TempFolder runtime;
        if (c.deviceFile) devices.write(c.deviceFile, "");
        if (c.runtimeFile) runtime.write(c.runtimeFile, "");
        std::map<std::string, std::string> environment = c.environment;
        // Set even when the row has no runtime file, so those rows look into an empty folder. The
        // test below covers the unset variable.
        environment["XDG_RUNTIME_DIR"] = runtime.path().string();
        const engine::SoundOutputProbe probe(
            [&environment](const char* name) {
                auto it = environment.find(name);
                // The pointer belongs to the string in the map, so the map must stay unchanged and
                // outlive the probe's use of it.
                return it == environment.end() ? nullptr : it->second.c_str();
            },
            devices.path());
        std::string reason;
        EXPECT_EQ(probe.mayHaveOutput(c.askedDriver, reason), c.output);
        // A reason is given exactly when the answer is no: the "bus" row expects false and a
        // filled reason, the "pulse/native" row true and an empty one.
        EXPECT_EQ(reason.empty(), c.output) << reason;
    }
}

TEST(SoundOutputProbeTest, AMissingDeviceFolderOrRuntimeFolderMeansNoOutput) {
    const engine::SoundOutputProbe probe([](const char*) -> const char* { return nullptr; }, "/nonexistent/snd");
    std::string reason;
    EXPECT_FALSE(probe.mayHaveOutput(nullptr, reason));
    EXPECT_EQ(reason, "no sound card and no sound server");
}

}  // namespace
