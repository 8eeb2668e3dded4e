/*
 * Checks that replacing a context's resources leaves the installed audio device in use. The test
 * installs a counting device first, then swaps in resources from a temporary folder, and finally
 * asks for a clip. The order is the point: the device has to survive the later swap.
 */
#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/services/TempFolder.h"
#include "engine/services/Resources.h"

namespace engine {
namespace {

// Counts the sounds the engine asks it to decode.
class CountingDevice : public AudioDevice {
public:
    // Counts into the caller's variable, since the device itself is moved into the context.
    explicit CountingDevice(int& loads) : loads_(loads) {}
    std::shared_ptr<AudioClip> load(std::string name, const std::filesystem::path& file) override {
        ++loads_;
        return AudioDevice::load(std::move(name), file);
    }

private:
    int& loads_;
};

TEST(ContextTest, NewResourcesKeepTheInstalledAudioDevice) {
    ScopedContext scope;
    int loads = 0;
    auto device = std::make_unique<CountingDevice>(loads);
    // Remembered before the move, to compare identity afterwards.
    AudioDevice* installed = device.get();
    scope->setAudioDevice(std::move(device));

    septet_test::TempFolder folder;
    // A 16-bit mono PCM WAV header with no samples.
    const unsigned char header[] = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                    16,  0,   0,   0,   1,  0, 1, 0, 0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0,
                                    2,   0,   16,  0,   'd', 'a', 't', 'a', 0, 0, 0, 0};
    // The size is passed explicitly because the header contains zero bytes.
    folder.write("click.wav", std::string(reinterpret_cast<const char*>(header), sizeof header));
    scope->setResources(std::make_unique<FolderResources>(folder.path()));

    EXPECT_EQ(&scope->audio().device(), installed);
    // A file without samples still gives a clip. The single load shows that the request went
    // through the counting device.
    EXPECT_NE(scope->audio().clip("click"), nullptr);
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace engine
