#pragma once

// Which kind of device the app runs on, as the engine reports it.
class Platform {
public:
    static bool isAndroid();
    // iOS, and also the macOS program and the editor on macOS, which take
    // the iOS paths.
    static bool isIPhone();
    // A desktop program or the editor on another system.
    static bool isDesktop();
};
