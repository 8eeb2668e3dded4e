#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/Synth.h"

// The game's own sounds, synthesized: the key press, the timer's warning
// tick, a found word, a wrong answer, the end of a game and the trumpet
// fanfare of the finish screen, and a pangram's run of bells.
class SoundBook {
public:
    static std::vector<std::string> names();
    // Writes NAME.wav into the folder; false for an unknown name or a
    // file that cannot be written.
    static bool write(const std::string& name, const std::filesystem::path& folder);

private:
    static Synth key();
    static Synth tick();
    static Synth success();
    static Synth error();
    static Synth gameOver();
    static Synth trumpet();
    static Synth pangram();
};
