#pragma once

namespace engine {

class Screen;

// Lets the desktop's screen saver follow the game's keep-awake request:
// off while the screen's sleep timeout says never to sleep, on otherwise.
class ScreenSaverSwitch {
public:
    // Sets SDL's screen-saver switch when the request changed; SDL's video
    // subsystem must be running.
    void follow(const Screen& screen);

private:
    bool known_ = false;
    bool awake_ = false;
};

}  // namespace engine
