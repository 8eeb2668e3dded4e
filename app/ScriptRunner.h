#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class RecordingSpeech;

// Plays a scripted headless session: one step a line, read from `in`,
// printing what the steps ask for on `out` and errors on `err`. The game
// context must be installed. Returns the exit status: 0 when every step
// ran, 2 when a step is unknown or malformed or a path finds nothing.
class ScriptRunner {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;
    // The longest step: one hour of game time.
    static constexpr int maxWaitSeconds = 3600;
    static constexpr int maxFrames = 216000;
    // The longest line a script may have.
    static constexpr std::size_t maxLineBytes = 64 * 1024;

    ScriptRunner(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    int run(std::istream& in);

    // The steps and their forms, for --help and the README.
    static std::string usage();

private:
    // Failed: the input could not be read (an I/O error, a folder as
    // standard input); `line` then holds the system's reason.
    enum class LineRead { Line, End, TooLong, Failed };
    static LineRead readLine(std::istream& in, std::string& line);
    void step(const std::string& line);
    void prefStep(const std::string& line, const std::vector<std::string>& words);
    void clockStep(const std::vector<std::string>& words);
    void answerWord(const std::string& word);
    static bool lettersShowing(const std::string& word, std::vector<std::string>& letters, std::size_t& missingAt);
    static void settle();
    void frames(long count);
    void inputFrame();

    std::ostream& out_;
    std::ostream& err_;
    // What the game says goes to a recording service; `speech` prints
    // what it said since the last `speech` step.
    std::shared_ptr<RecordingSpeech> speech_;
    std::size_t spoken_ = 0;
};
