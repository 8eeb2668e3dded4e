/*
 * Plays a script of one-line steps against the game and prints what they ask for. run reads lines
 * of limited length, drops blanks and comments, and hands the others to step, which settles the
 * services, splits the words and chooses by the first one. Input steps then advance the world
 * through inputFrame. A step that cannot be done throws StepError, which run turns into a message
 * with the line number and status 2. The runner and the engine context share the object that notes
 * speech, and spoken_ marks how much of it has been printed.
 */
#include "app/ScriptRunner.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ios>
#include <iostream>
#include <map>
#include <sstream>
#include <string_view>

#include "app/FloatText.h"
#include "app/QuotedText.h"
#include "engine/core/Context.h"
#include "engine/services/SimulatedAssetFetcher.h"
#include "engine/text/TextEdits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Text.h"
#include "game/BDD/WordText.h"
#include "library/Scripts/GameServices.h"
#include "library/Scripts/Plugins/Bridges/RecordingPlatformBridge.h"
#include "library/Scripts/Plugins/Speech/RecordingSpeech.h"
#include "library/Scripts/Plugins/Speech/SpeechPlatform.h"

namespace {

// Thrown at any depth below step and caught in run, which adds the line number. It does not derive
// from std::exception, so a handler for that type would not catch it.
struct StepError {
    std::string message;
};

// What separates words of a step: every ASCII white space but the line
// break, so a "\r" of "\r\n" endings or a stray "\v" is a blank too.
constexpr const char* kBlanks = " \t\r\v\f";

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    for (std::size_t pos = line.find_first_not_of(kBlanks); pos != std::string::npos;
         pos = line.find_first_not_of(kBlanks, pos)) {
        // For the last word end is npos. The count end - pos is then larger than what is left,
        // substr stops at the end of the line, and the next search from npos ends the loop.
        const std::size_t end = line.find_first_of(kBlanks, pos);
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

// Everything after the first `count` words, as written.
std::string restAfter(const std::string& line, std::size_t count) {
    // Used for paths and texts instead of the split words, because object names and texts may hold
    // blanks that splitting would lose.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count; ++i) {
        pos = line.find_first_not_of(kBlanks, pos);
        if (pos == std::string::npos) return "";
        pos = line.find_first_of(kBlanks, pos);
        if (pos == std::string::npos) return "";
    }
    // Only one blank is dropped. In "echo  hi" with count 1, pos stops at 4, moves to 5, and " hi"
    // is left, so a text may begin with blanks of its own.
    if (pos < line.size()) ++pos;  // the one separator after the last word
    return line.substr(pos);
}

// Keeps each printed record on one line and its tab-separated columns countable, whatever the text
// contains.
std::string oneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}


// Callers use the result without a check: a path that finds nothing ends the step here.
engine::Object& objectAt(const std::string& path) {
    engine::Object* object = engine::world().findPath(path);
    if (!object) throw StepError{"no object at " + quotedText(path)};
    return *object;
}

// The text shown by an object: its own text widget or the first one below it.
const engine::Text* textOf(const engine::Object& object) {
    // May return null when neither the object nor anything below it has a text widget.
    if (auto* text = object.getComponent<engine::Text>()) return text;
    return object.getComponentInChildren<engine::Text>(true);
}

// Prints the parent before its children, and inactive objects too. A line has three columns: path,
// state and component types joined by commas. A fourth holds the text, but only for an object with
// a text widget of its own, unlike textOf, which also looks below.
void printTree(std::ostream& out, const engine::Object& object) {
    out << object.path() << '\t' << (object.activeInHierarchy() ? "active" : "inactive") << '\t';
    bool first = true;
    for (auto& component : object.components()) {
        out << (first ? "" : ",") << component->typeName();
        first = false;
    }
    if (auto* text = object.getComponent<engine::Text>()) out << '\t' << oneLine(text->text());
    out << '\n';
    for (auto& child : object.children()) printTree(out, *child);
}

int parseInt(const std::string& word, const char* what) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be the number: "12x" stops before the end and is refused, and a value
    // too large for int comes back as an error code. from_chars takes no leading blank or plus
    // sign.
    if (ec != std::errc{} || end != word.data() + word.size()) throw StepError{std::string("bad ") + what + " " + quotedText(word)};
    return value;
}

float parseFloat(const std::string& word, const char* what) {
    const std::optional<float> value = readFloat(word);
    // Infinity and NaN are refused as well. NaN would pass both range checks of the wait step,
    // since each comparison with it is false, and reach lround.
    if (!value || !std::isfinite(*value)) throw StepError{std::string("bad ") + what + " " + quotedText(word)};
    return *value;
}

// The shown, pressable button whose text is the longest start of `rest`:
// a letter of the board, or a unit of several characters such as L·L.
engine::Button* letterButtonFor(std::string_view rest) {
    engine::Button* best = nullptr;
    std::size_t bestSize = 0;
    for (engine::Button* button : engine::world().findObjectsOfType<engine::Button>()) {
        const engine::Text* text = button->interactable() ? textOf(button->gameObject()) : nullptr;
        // Sizes are in bytes. With buttons L and L·L and a rest of "L·LA", L matches with 1 byte
        // and L·L wins with 4, in whichever order they are found. Of buttons with equal text the
        // first one found stays. A button that cannot be pressed has a null text here and is
        // passed over.
        if (!text || text->text().empty() || text->text().size() <= bestSize) continue;
        if (rest.starts_with(text->text())) {
            best = button;
            bestSize = text->text().size();
        }
    }
    return best;
}

// The speech of a scripted run: noted for the `speech` step, and passed on
// to the service the run had (which speaks, or is silent).
class NotedSpeech : public RecordingSpeech {
public:
    // next may be null when the run had no speech service; the calls are then only noted.
    explicit NotedSpeech(std::shared_ptr<SpeechPlatform> next) : next_(std::move(next)) {}
    void initialize(const std::string& locale, const std::string& enginePackage) override {
        RecordingSpeech::initialize(locale, enginePackage);
        if (next_) next_->initialize(locale, enginePackage);
    }
    void speak(const std::string& text) override {
        // Noted before it is passed on, as in the other methods, so the script sees the call
        // whatever the real service does with it.
        RecordingSpeech::speak(text);
        if (next_) next_->speak(text);
    }
    void stop() override {
        RecordingSpeech::stop();
        if (next_) next_->stop();
    }
    void shutdown() override {
        RecordingSpeech::shutdown();
        if (next_) next_->shutdown();
    }
    void openSettings() override {
        RecordingSpeech::openSettings();
        if (next_) next_->openSettings();
    }
    // Answers with the real service's name when there is one, so that wrapping it does not change
    // what the game sees.
    std::string engineName() const override { return next_ ? next_->engineName() : RecordingSpeech::engineName(); }

private:
    std::shared_ptr<SpeechPlatform> next_;
};

const std::map<std::string, engine::Key>& keyNames() {
    // Names must match exactly, in lower case. "return" and "enter" are the same key.
    static const std::map<std::string, engine::Key> names = {
        {"escape", engine::Key::Escape}, {"backspace", engine::Key::Backspace}, {"return", engine::Key::Return},
        {"enter", engine::Key::Return},  {"space", engine::Key::Space},         {"left", engine::Key::Left},
        {"right", engine::Key::Right},   {"up", engine::Key::Up},               {"down", engine::Key::Down},
        {"tab", engine::Key::Tab},       {"shift+tab", engine::Key::BackTab}, {"f2", engine::Key::F2},
        {"f3", engine::Key::F3},         {"f4", engine::Key::F4}};
    return names;
}

}  // namespace

std::string ScriptRunner::usage() {
    // The limits are put in from the constants the steps check, so the help cannot disagree with
    // them.
    return std::string("Script steps, one a line (a line starting with # is a comment):\n"
           "  open SCENE                 load a screen by name\n"
           "  back                       press the back key\n"
           "  click PATH                 press and release the pointer over an object\n"
           "  key NAME                   press a key: escape backspace enter space left right up down\n"
           "                             tab shift+tab f2 f3 f4\n"
           "  type TEXT                  type text on the keyboard\n"
           "  word WORD                  tap the buttons showing WORD's letters, then press enter\n"
           "  wait SECONDS               advance the clock at 60 frames a second (at most ") +
           std::to_string(maxWaitSeconds) + " s)\n"
           "  frames N                   advance N frames (at most " + std::to_string(maxFrames) + ")\n"
           "  tree [PATH]                print the objects (all, or under PATH)\n"
           "  text PATH                  print the text shown by an object\n"
           "  active PATH                print whether an object is shown (true/false; false when there is none)\n"
           "  interactable PATH          print whether a button can be pressed\n"
           "  fill PATH                  print an image's fill amount\n"
           "  scene                      print the loaded screen's name\n"
           "  focus                      print the focused control: PATH<TAB>label (none<TAB> when none)\n"
           "  speech                     print what the game said since the last speech step: said<TAB>TEXT\n"
           "  pref get KEY int|float|string\n"
           "  pref set KEY int|float|string VALUE\n"
           "  pref delete KEY\n"
           "  clock set YYYY-MM-DDTHH:MM[:SS]  set the wall clock (local time); it runs on from there\n"
           "  clock get                  print the wall clock: clock<TAB>YYYY-MM-DDTHH:MM:SS\n"
           "  opened                     print each address the game would have opened (browser, mail)\n"
           "                             since the last opened step: opened<TAB>ADDRESS\n"
           "  echo TEXT                  print TEXT\n"
           "  seed N                     from now on draw from a random source seeded with N (repeatable shuffles)\n"
           "  fetcher [frames=N,fail=K]  from now on the dictionaries are fetched when first needed, each\n"
           "                             in N frames (3), the first K fetches failing (0)\n"
           "An input step runs one frame, and one more when it opens another screen.\n"
           "Before each step and each frame the services (game services, speech...) have\n"
           "answered every request made so far, so a step sees their outcome as a player\n"
           "would a moment later. The wall clock starts at the system time and runs with\n"
           "the frames: wait 101 moves it 101 s.\n"
           "PATH is a slash-separated path of object names from a root object of the loaded\n"
           "screen or from an object kept across screens. Printed lines are PATH<TAB>value;\n"
           "line breaks in texts print as \\n. A line may hold at most " + std::to_string(maxLineBytes) +
           " bytes.\n";
}

// The services answer on their own threads in real time; settled, their
// answers do not land on whichever frame the machine's speed gives.
void ScriptRunner::settle() {
    GameServices::settle();
    engine::ctx().dispatcher().settle();
}

// Each frame starts with the services settled.
void ScriptRunner::frames(long count) {
    // The quit request is looked at before each frame: if the game asks to quit in frame 10 of
    // 600, the other 590 do not run. Settling inside the loop lets requests made in one frame be
    // answered before the next.
    for (long i = 0; i < count && !engine::ctx().quitRequested(); ++i) {
        settle();
        engine::world().tick(frameSeconds);
    }
}

// One frame for an input step. When the step opened another screen, one
// more frame lets that screen start, so the next step sees it set up.
void ScriptRunner::inputFrame() {
    // Read before the frame, so that the comparison afterwards shows whether this step loaded a
    // screen. At most one extra frame follows, even if that one loads a screen again.
    const long loads = engine::world().sceneLoads();
    frames(1);
    if (engine::world().sceneLoads() != loads) frames(1);
}

void ScriptRunner::step(const std::string& line) {
    // What the step reads or presses is what the player sees once the
    // services have answered.
    settle();
    const auto words = splitWords(line);
    if (words.empty()) return;
    const std::string& name = words[0];
    // The count leaves out the step's own name: need(1) asks for two words. It sets only a
    // minimum; steps that read words[1] ignore what comes after it.
    auto need = [&](std::size_t count) {
        if (words.size() < count + 1) throw StepError{quotedText(name) + " needs " + std::to_string(count) + " argument(s)"};
    };
    engine::World& world = engine::world();

    if (name == "open") {
        need(1);
        // Checked first, so that a mistyped name ends the step before any load is requested.
        if (!world.hasScene(words[1])) throw StepError{"no screen is named " + quotedText(words[1])};
        world.loadScene(words[1]);
        // The load is applied before the frame runs, so one plain frame already belongs to the new
        // screen and inputFrame is not needed.
        world.applyPendingChanges();
        frames(1);
    } else if (name == "back") {
        engine::ctx().input().pressKey(engine::Key::Escape);
        inputFrame();
    } else if (name == "click") {
        need(1);
        engine::ctx().input().tap(objectAt(restAfter(line, 1)));
        inputFrame();
    } else if (name == "key") {
        need(1);
        auto it = keyNames().find(words[1]);
        if (it == keyNames().end()) throw StepError{"unknown key " + quotedText(words[1])};
        engine::ctx().input().pressKey(it->second);
        inputFrame();
    } else if (name == "type") {
        need(1);
        engine::ctx().input().typeText(restAfter(line, 1));
        inputFrame();
    } else if (name == "word") {
        need(1);
        answerWord(words[1]);
    } else if (name == "wait") {
        need(1);
        const float seconds = parseFloat(words[1], "number of seconds");
        if (seconds < 0) throw StepError{"cannot wait a negative time"};
        if (seconds > maxWaitSeconds)
            throw StepError{"cannot wait more than " + std::to_string(maxWaitSeconds) + " seconds in one step"};
        // Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames, 0.01 s is 0.6 and
        // becomes 1, and 0.008 s is 0.48 and runs none.
        frames(std::lround(seconds / frameSeconds));
    } else if (name == "frames") {
        need(1);
        const int count = parseInt(words[1], "number of frames");
        if (count < 0) throw StepError{"cannot run a negative number of frames"};
        if (count > maxFrames)
            throw StepError{"cannot run more than " + std::to_string(maxFrames) + " frames in one step"};
        frames(count);
    } else if (name == "tree") {
        // The path is optional here, so there is no need call; without it every root is printed
        // with all that lies below.
        if (words.size() > 1)
            printTree(out_, objectAt(restAfter(line, 1)));
        else
            for (engine::Object* root : world.roots()) printTree(out_, *root);
    } else if (name == "text") {
        need(1);
        const std::string path = restAfter(line, 1);
        const engine::Text* text = textOf(objectAt(path));
        if (!text) throw StepError{"no text at " + quotedText(path)};
        out_ << path << '\t' << oneLine(text->text()) << '\n';
    } else if (name == "active") {
        need(1);
        const std::string path = restAfter(line, 1);
        // An object that is gone (a closed card, a destroyed toast) is not
        // shown either.
        const engine::Object* object = engine::world().findPath(path);
        out_ << path << '\t' << (object && object->activeInHierarchy() ? "true" : "false") << '\n';
    } else if (name == "interactable") {
        need(1);
        const std::string path = restAfter(line, 1);
        const auto* button = objectAt(path).getComponent<engine::Button>();
        if (!button) throw StepError{"no button at " + quotedText(path)};
        out_ << path << '\t' << (button->interactable() ? "true" : "false") << '\n';
    } else if (name == "fill") {
        need(1);
        const std::string path = restAfter(line, 1);
        const auto* image = objectAt(path).getComponent<engine::Image>();
        if (!image) throw StepError{"no image at " + quotedText(path)};
        out_ << path << '\t' << floatText(image->fillAmount()) << '\n';
    } else if (name == "focus") {
        const engine::Object* focused = world.focus().focused(world);
        if (focused)
            out_ << focused->path() << '\t' << oneLine(engine::KeyboardFocus::labelOf(*focused)) << '\n';
        else
            out_ << "none\t\n";
    } else if (name == "speech") {
        // The list holds other calls besides speech. spoken_ moves past those too, so each entry
        // is looked at once; "speak Hola" prints as "said<TAB>Hola", with the first 6 characters
        // cut off.
        const std::vector<std::string>& calls = speech_->calls;
        for (; spoken_ < calls.size(); ++spoken_)
            if (calls[spoken_].starts_with("speak ")) out_ << "said\t" << oneLine(calls[spoken_].substr(6)) << '\n';
    } else if (name == "scene") {
        out_ << "scene\t" << world.sceneName() << '\n';
    } else if (name == "clock") {
        clockStep(words);
    } else if (name == "fetcher") {
        std::vector<std::string> warnings;
        const auto settings = engine::SimulatedAssetFetcher::Settings::parse(restAfter(line, 1), warnings);
        // Any warning refuses the step before the fetcher is replaced, so the one in use stays.
        // "fetcher" alone passes an empty text.
        if (!warnings.empty()) throw StepError{warnings.front()};
        engine::ctx().setAssetFetcher(std::make_unique<engine::SimulatedAssetFetcher>(settings));
    } else if (name == "opened") {
        RecordingPlatformBridge* bridge = RecordingPlatformBridge::installed();
        // The bridge is there when the run was started with launchesPrograms off.
        if (!bridge) throw StepError{"this run opens addresses outside the game"};
        for (const std::string& url : bridge->opened) out_ << "opened\t" << url << '\n';
        // Emptied after printing, so the next opened step shows only newer addresses.
        bridge->opened.clear();
    } else if (name == "seed") {
        need(1);
        const int seed = parseInt(words[1], "seed");
        // A negative seed is allowed and wraps: -1 becomes 18446744073709551615, the same on each
        // run.
        engine::ctx().setRandom(std::make_unique<engine::RandomSource>(static_cast<std::uint64_t>(seed)));
    } else if (name == "echo") {
        out_ << restAfter(line, 1) << '\n';
    } else if (name == "pref") {
        prefStep(line, words);
    } else {
        throw StepError{"unknown step " + quotedText(name)};
    }
}

// Splits the word into the letters pressable buttons show, the longest one
// at each place; false, with the place of the first letter none shows, when
// a button is missing.
bool ScriptRunner::lettersShowing(const std::string& word, std::vector<std::string>& letters,
                                  std::size_t& missingAt) {
    letters.clear();
    // Positions are byte offsets, moved on by the length of the letter just added. The longest
    // letter is taken at each place and never reconsidered. After success the letters joined
    // together give the word again; after a failure they hold the part before missingAt.
    for (std::size_t at = 0; at < word.size(); at += letters.back().size()) {
        const engine::Button* button = letterButtonFor(std::string_view(word).substr(at));
        if (!button) {
            missingAt = at;
            return false;
        }
        // The button was chosen by its text, so textOf is not null here, and that text is not
        // empty, so the loop moves forward.
        letters.push_back(textOf(button->gameObject())->text());
    }
    return true;
}

// Taps, letter by letter, the buttons that show the word's letters (as the
// board shows them, in upper case), each tap a frame as a click is, then
// presses enter. A letter no button shows stops the step before any tap.
// Accents no button shows are dropped, as a player types them.
void ScriptRunner::answerWord(const std::string& word) {
    std::vector<std::string> letters;
    std::size_t missingAt = 0;
    // All letters are found before the first tap, so a word that cannot be written leaves the
    // board untouched.
    if (!lettersShowing(word, letters, missingAt)) {
        // A word written as it is spelled (ACEPTARÉ, DEPÈN) is typed as a
        // player types it, without the accents no button shows.
        std::vector<std::string> typed;
        std::size_t typedMissingAt = 0;
        const std::string folded = WordText::reclearText(WordText::clearText(word));
        // The second try is only for a word wholly in upper case; for others lettersShowing is not
        // called again. The message uses missingAt from the first try, because a place in the
        // folded text may not fit the bytes of word. If only É is missing, ACEPTARÉ fails at byte
        // 7 and the message quotes "É".
        if (WordText::toUpper(word) != word || !lettersShowing(folded, typed, typedMissingAt)) {
            throw StepError{"no button shows the letter at " + quotedText(word.substr(missingAt)) + " of " +
                            quotedText(word)};
        }
        letters = std::move(typed);
    }
    for (const std::string& letter : letters) {
        // Looked up again: a tap may change what the screen shows.
        engine::Button* button = letterButtonFor(letter);
        // Reached when an earlier tap took the button away or made it unpressable; the taps
        // already made are not undone.
        if (!button) throw StepError{"no button shows " + quotedText(letter) + " any more"};
        engine::ctx().input().tap(button->gameObject());
        inputFrame();
    }
    // Enter gets a frame of its own, so a word of three letters runs at least four frames.
    engine::ctx().input().pressKey(engine::Key::Return);
    inputFrame();
}

void ScriptRunner::clockStep(const std::vector<std::string>& words) {
    if (words.size() == 2 && words[1] == "get") {
        out_ << "clock\t" << engine::ctx().wallClock().local().toString() << '\n';
        return;
    }
    // The number of words must be exact, so a time written with a blank between date and hour gets
    // this message.
    if (words.size() != 3 || words[1] != "set") throw StepError{"use \"clock get\" or \"clock set YYYY-MM-DDTHH:MM[:SS]\""};
    const auto local = engine::DateTime::parse(words[2]);
    if (!local) throw StepError{quotedText(words[2]) + " is not a date and time of the form YYYY-MM-DDTHH:MM[:SS]"};
    // Only a clock that runs with the frames can be set. The text is parsed first, so a malformed
    // time is reported as such whatever clock the run has.
    auto* clock = dynamic_cast<engine::FrameWallClock*>(&engine::ctx().wallClock());
    if (!clock) throw StepError{"this run follows the system clock, which a script cannot set"};
    clock->setLocal(*local);
}

void ScriptRunner::prefStep(const std::string& line, const std::vector<std::string>& words) {
    engine::PreferenceStore& prefs = engine::prefs();
    const std::string action = words.size() > 1 ? words[1] : "";
    // Exactly three words: "pref delete a b" falls through to the usage message instead of
    // deleting a.
    if (action == "delete" && words.size() == 3) {
        prefs.deleteKey(words[2]);
        return;
    }
    if ((action != "get" && action != "set") || words.size() < 4)
        throw StepError{"use: pref get KEY TYPE, pref set KEY TYPE VALUE or pref delete KEY"};
    const std::string& key = words[2];
    const std::string& type = words[3];
    // Checked before anything is printed or stored, so the last else of both chains below can only
    // mean string.
    if (type != "int" && type != "float" && type != "string") throw StepError{"unknown type " + quotedText(type)};
    if (action == "get") {
        out_ << key << '\t';
        // A key that is not stored prints as 0 or as an empty text, the defaults passed here, so
        // the script cannot tell it from a stored value of the same kind.
        if (type == "int")
            out_ << prefs.getInt(key, 0);
        else if (type == "float")
            out_ << floatText(prefs.getFloat(key, 0.0f));
        else
            out_ << oneLine(prefs.getString(key, ""));
        out_ << '\n';
        return;
    }
    // The value is the rest of the line, so "pref set k string a b" stores "a b". With no value a
    // string is stored empty, while an int is refused because parseInt finds no digits.
    const std::string value = restAfter(line, 4);
    if (type == "int")
        prefs.setInt(key, parseInt(value, "integer"));
    else if (type == "float")
        prefs.setFloat(key, parseFloat(value, "float"));
    else
        prefs.setString(key, value);
}

// Reads one line of at most maxLineBytes bytes; a longer one is read no
// further (a script without line breaks, such as /dev/zero, stops here).
ScriptRunner::LineRead ScriptRunner::readLine(std::istream& in, std::string& line) {
    // Besides the line itself, line carries other results: the reason after Failed, and the first
    // maxLineBytes bytes after TooLong. The bytes come straight from the buffer, so the stream's
    // own state flags are not used to find the end.
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return LineRead::End;
    bool any = false;
    while (true) {
        int c = 0;
        // Cleared before each read, so that an error number reported below comes from this read
        // and not from earlier work.
        errno = 0;
        try {
            c = buffer->sbumpc();
        } catch (const std::ios_base::failure& e) {
            // A file stream throws on a read error.
            line = e.code().message();
            return LineRead::Failed;
        }
        if (c == std::char_traits<char>::eof()) {
            // Standard input answers a read error as its end.
            if (&in == &std::cin && std::ferror(stdin)) {
                // The end of input may come without an error number; EIO then gives a general
                // message.
                line = std::strerror(errno != 0 ? errno : EIO);
                std::clearerr(stdin);
                return LineRead::Failed;
            }
            // A last line without a line break still counts: "a\nb" gives a, then b, then End. An
            // input that ends in a line break gives no extra empty line.
            return any ? LineRead::Line : LineRead::End;
        }
        any = true;
        if (c == '\n') return LineRead::Line;
        // Tested after the line break, so a line of exactly maxLineBytes bytes passes and the next
        // byte makes it too long.
        if (line.size() == maxLineBytes) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
}

int ScriptRunner::run(std::istream& in) {
    // The present service is fetched before the wrapper takes its place on the next line; in the
    // other order the wrapper would find itself and pass its calls on to itself.
    speech_ = std::make_shared<NotedSpeech>(engine::ctx().sharedService<SpeechPlatform>());
    engine::ctx().provide<SpeechPlatform>(speech_);
    std::string line;
    int number = 0;
    while (true) {
        const LineRead read = readLine(in, line);
        if (read == LineRead::End) break;
        if (read == LineRead::Failed) {
            // Output so far is flushed before the message, here and below, so the two appear in
            // order when both go to the same terminal.
            out_.flush();
            err_ << "septet: cannot read the script";
            if (number > 0) err_ << " after line " << number;
            err_ << ": " << line << '\n';
            return 2;
        }
        // Blank lines and comments are counted too, so the number is the one an editor shows.
        ++number;
        if (read == LineRead::TooLong) {
            out_.flush();
            err_ << "septet: script line " << number << " is longer than " << maxLineBytes << " bytes: "
                 << quotedText(line) << '\n';
            return 2;
        }
        const std::string_view trimmed = engine::trim(line, kBlanks);
        // The # counts only as the first character after leading blanks; "echo # x" prints it.
        if (trimmed.empty() || trimmed.front() == '#') continue;
        // trimmed points into line, so the text is copied into a new string before line is
        // replaced.
        line = std::string(trimmed);
        try {
            step(line);
            out_.flush();  // a reader on a pipe sees each step's output at once
        } catch (const StepError& e) {
            out_.flush();
            err_ << "septet: script line " << number << ": " << e.message << '\n';
            return 2;
        }
        // Looked at after each step. A quit is a normal end with status 0, though the rest of the
        // script is not read.
        if (engine::ctx().quitRequested()) {
            out_.flush();
            err_ << "septet: the game quit at script line " << number << '\n';
            return 0;
        }
    }
    out_.flush();
    return 0;
}
