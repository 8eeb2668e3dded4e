// The entry point of the desktop front end module.

#include "app/FrontEnd.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/Screenshot.h"

namespace {
// Holds no state and only forwards, so one object can serve every call.
class DesktopFrontEnd : public FrontEnd {
public:
    int play(const LaunchOptions& launch, const WindowOptions& options) override {
        return DesktopGame::run(launch, options);
    }
    int screenshot(const LaunchOptions& launch, std::istream& script, const ScreenshotOptions& options) override {
        return Screenshot::run(launch, script, options);
    }
};
}  // namespace

// C linkage keeps the name unmangled for a lookup by name. The module owns the static object:
// callers must not delete it.
extern "C" __attribute__((visibility("default"))) FrontEnd* septet_front_end() {
    static DesktopFrontEnd frontEnd;
    return &frontEnd;
}
