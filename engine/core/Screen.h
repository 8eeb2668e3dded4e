#pragma once

#include "engine/core/Canvas.h"

namespace engine {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

inline bool isLandscape(Orientation o) {
    return o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight;
}
inline bool isPortrait(Orientation o) {
    return o == Orientation::Portrait || o == Orientation::PortraitUpsideDown;
}

// The screen the game is drawn on and the device that holds it.
class Screen {
public:
    // Sleep timeout values with a meaning of their own; other values are seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    int width() const { return width_; }
    int height() const { return height_; }
    // The size in pixels of the output the game is drawn on; whoever draws
    // sets it, so that placing objects agrees with drawing them.
    // True when the screen turned from wide to portrait or back: the
    // loaded screen was laid out for the other shape.
    bool setSize(int width, int height) {
        const bool wasWide = isWide();
        width_ = width;
        height_ = height;
        return wasWide != isWide();
    }
    // The canvas's height in layout units on this screen: 1920, or more
    // when the screen is taller than 9:16.
    float layoutHeight() const { return canvasHeightFor(width_, height_); }
    // The canvas's width in layout units: 1080, or more on a wide screen.
    float layoutWidth() const { return canvasWidthFor(width_, height_); }
    // Wider than tall: the screens are laid out on the wide canvas.
    bool isWide() const { return isWideOutput(width_, height_); }
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation o) { orientation_ = o; }
    // The physical orientation the sensors report.
    Orientation deviceOrientation() const { return deviceOrientation_; }
    void setDeviceOrientation(Orientation o) { deviceOrientation_ = o; }
    // How much larger than laid out every text is drawn (1: as laid out).
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = scale > 0.0f ? scale : 1.0f; }
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int value) { sleepTimeout_ = value; }

private:
    int width_ = static_cast<int>(canvasWidth);
    int height_ = static_cast<int>(canvasHeight);
    Orientation orientation_ = Orientation::Portrait;
    Orientation deviceOrientation_ = Orientation::Portrait;
    int sleepTimeout_ = SystemSetting;
    float textScale_ = 1.0f;
};

}  // namespace engine
