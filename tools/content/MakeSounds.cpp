// septet_synth FOLDER NAME...: writes the named sounds as NAME.wav.

#include <iostream>

#include "tools/content/SoundBook.h"

// Returns 2 for wrong usage, 1 at the first sound that fails and 0 when all are written. Sounds
// written before a failure stay in the folder.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: septet_synth FOLDER NAME...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Passing an error code keeps create_directories from throwing.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int i = 2; i < argc; ++i) {
        if (!SoundBook::write(argv[i], folder)) {
            std::cerr << "septet_synth: cannot make the sound \"" << argv[i] << "\" in " << folder << '\n';
            return 1;
        }
    }
    return 0;
}
