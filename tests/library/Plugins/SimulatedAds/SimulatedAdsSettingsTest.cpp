/*
 * Feeds setting texts to the parser and compares the whole result, along with the problems it
 * reports, against a table. Two further tests cover the way back from settings to text, and
 * reading from the environment, where problems become log warnings. The rule throughout is that a
 * bad entry costs only itself: it keeps its default, and the entries around it still count.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsSettings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/Context.h"
#include "support/MemoryLog.h"

namespace {

using Settings = SimulatedAdsSettings;

// Starts from the defaults and changes only what a case names, so a row stays right if another
// default moves. The parameter is a plain function pointer, so the lambdas passed in cannot
// capture.
Settings with(void (*change)(Settings&)) {
    Settings settings;
    change(settings);
    return settings;
}

struct SettingsCase {
    const char* text;
    Settings expected;
    // Each problem message contains this, in order; none when empty.
    std::vector<std::string> problems;
};

// A few rows fix rules that are easy to miss: spaces around keys and values and a trailing comma
// are accepted silently, a repeated key takes its last value (fill=no,fill=yes ends as yes, the
// default), and values are case-sensitive.
TEST(SimulatedAdsSettingsTest, ReadsEachSettingAndKeepsTheDefaultOfWhatItCannotRead) {
    const std::vector<SettingsCase> cases = {
        {"", Settings{}, {}},
        {"consent=required,fill=yes,fail=none,delay=0.3", Settings{}, {}},
        {"consent=not-required", with([](Settings& s) { s.consent = Settings::Consent::NotRequired; }), {}},
        {"consent=error", with([](Settings& s) { s.consent = Settings::Consent::Error; }), {}},
        {"fill=no", with([](Settings& s) { s.fill = false; }), {}},
        {"fail=load", with([](Settings& s) { s.fail = Settings::Fail::Load; }), {}},
        {"fail=show", with([](Settings& s) { s.fail = Settings::Fail::Show; }), {}},
        {"delay=0", with([](Settings& s) { s.delaySeconds = 0.0; }), {}},
        {" fill = no , delay=2.5 ,", with([](Settings& s) {
             s.fill = false;
             s.delaySeconds = 2.5;
         }),
         {}},
        {"fill=no,fill=yes", Settings{}, {}},
        {"fill=maybe,fail=show", with([](Settings& s) { s.fail = Settings::Fail::Show; }),
         {"fill=\"maybe\" is not yes or no; ignored"}},
        {"consent=Required", Settings{}, {"consent=\"Required\" is not required, not-required or error"}},
        {"delay=-1", Settings{}, {"delay=\"-1\" is not a number of seconds from 0 to 60"}},
        {"delay=61", Settings{}, {"delay=\"61\""}},
        {"delay=nan", Settings{}, {"delay=\"nan\""}},
        {"delay=0.5s", Settings{}, {"delay=\"0.5s\""}},
        {"delay=", Settings{}, {"delay=\"\""}},
        {"speed=fast,fill=no", with([](Settings& s) { s.fill = false; }),
         {"unknown setting \"speed\" (known: consent, fill, fail, delay)"}},
        {"fill", Settings{}, {"\"fill\" is not key=value"}},
        {"fill=no,,bogus,delay=x", with([](Settings& s) { s.fill = false; }), {"\"bogus\"", "delay=\"x\""}},
    };
    // The size check must stop the case on a mismatch, because the loop below indexes both lists
    // with the same i.
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems;
        EXPECT_EQ(Settings::parse(c.text, problems), c.expected);
        ASSERT_EQ(problems.size(), c.problems.size());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            // A substring is enough, so a row may quote just the start of a message, as delay="61"
            // does.
            EXPECT_NE(problems[i].find(c.problems[i]), std::string::npos) << problems[i];
            // rfind with position 0 can match only at the start, so this checks the prefix that
            // names the variable.
            EXPECT_EQ(problems[i].rfind("SEPTET_SIM_ADS: ", 0), 0u) << problems[i];
        }
    }
}

TEST(SimulatedAdsSettingsTest, DescribesItselfInTheVariablesOwnForm) {
    EXPECT_EQ(Settings{}.describe(), "consent=required,fill=yes,fail=none,delay=0.3");
    std::vector<std::string> problems;
    const Settings read = Settings::parse("consent=not-required,fill=no,fail=show,delay=1.25", problems);
    EXPECT_EQ(read.describe(), "consent=not-required,fill=no,fail=show,delay=1.25");
    // Parsing the description again must give equal settings, so describe may not round a delay
    // such as 1.25.
    EXPECT_EQ(Settings::parse(read.describe(), problems), read);
    EXPECT_TRUE(problems.empty());
}

TEST(SimulatedAdsSettingsTest, TheEnvironmentsProblemsGoToTheLogAsWarnings) {
    engine::ScopedContext scope;
    engine::MemoryLogSink& log = septet_test::installMemoryLog(*scope);
    ::setenv("SEPTET_SIM_ADS", "fill=no,fail=sometimes", 1);
    // fill=no is taken while the unreadable fail stays None and yields the single warning.
    const Settings read = Settings::fromEnvironment();
    ::unsetenv("SEPTET_SIM_ADS");
    EXPECT_FALSE(read.fill);
    EXPECT_EQ(read.fail, Settings::Fail::None);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.entries()[0].message.find("fail=\"sometimes\" is not none, load or show"), std::string::npos);
    // With the variable gone the defaults return, so nothing of the earlier read is remembered.
    EXPECT_EQ(Settings::fromEnvironment(), Settings{});
}

}  // namespace
