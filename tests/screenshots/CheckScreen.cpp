// septet_check_screen PICTURE.png CHECKS: checks a screenshot against the
// expectations in CHECKS (see ScreenChecks.h). Exit status 0 when all hold.

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iostream>

#include "ScreenChecks.h"

// Status 1 means the picture could not be read or an expectation failed; status 2 means a wrong
// argument count or a CHECKS file that does not open.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: septet_check_screen PICTURE.png CHECKS\n";
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    // RGBA32 fixes the order of the bytes in memory, red first, on either endianness;
    // ScreenChecks::at reads them by position.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        std::cerr << "septet_check_screen: cannot read " << argv[1] << ": " << IMG_GetError() << '\n';
        return 1;
    }
    ScreenChecks::Picture picture{rgba->w, rgba->h, {}};
    picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Rows are copied one at a time because a surface's pitch can be wider than w * 4, while
    // Picture holds its rows without padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&picture.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const char*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    IMG_Quit();

    std::ifstream checks(argv[2]);
    if (!checks) {
        std::cerr << "septet_check_screen: cannot read " << argv[2] << '\n';
        return 2;
    }
    // The checker keeps a reference to picture, so picture has to outlive it.
    ScreenChecks checker(picture);
    if (checker.run(checks, std::cerr)) return 0;
    std::cerr << "septet_check_screen: " << argv[1] << " does not show what " << argv[2] << " expects\n";
    return 1;
}
