// septet_paint FOLDER NAME...: writes the named pictures as NAME.png.

#include <iostream>

#include "tools/content/PictureBook.h"

// Returns 2 for wrong usage, 1 at the first picture that fails and 0 when all are written.
// Pictures written before a failure stay in the folder.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: septet_paint FOLDER NAME...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Passing an error code keeps create_directories from throwing.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int i = 2; i < argc; ++i) {
        if (!PictureBook::write(argv[i], folder)) {
            std::cerr << "septet_paint: cannot make the picture \"" << argv[i] << "\" in " << folder << '\n';
            return 1;
        }
    }
    return 0;
}
