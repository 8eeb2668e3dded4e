/*
 * Checks the short and long forms of dates against the translation table in the source tree's
 * assets. Each test makes its own context, gives it those resources and then saves a language,
 * since the same date is written differently under each one.
 */
#include "game/Scripts/DateText.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/services/Resources.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

// The shipped translation table's dates, in every interface language.
TEST(DateTextTest, EveryInterfaceLanguageWritesDatesItsOwnWay) {
    engine::ScopedContext scope;
    scope->setResources(std::make_unique<engine::FolderResources>(SEPTET_SOURCE_DIR "/assets"));
    struct Case {
        const char* lang;
        const char* january3;
        const char* september28;
        const char* january3Long;
    };
    // The rows differ in more than month names: German puts a full stop after the day, and
    // Hungarian puts the month first, so 2027-01-03 becomes "jan. 3.".
    const Case cases[] = {
        {"es", "3 ene", "28 sept", "3 de enero"},
        {"en", "3 Jan", "28 Sep", "3 January"},
        {"ca", "3 gen.", "28 set.", "3 de gener"},
        {"fr", "3 janv.", "28 sept.", "3 janvier"},
        {"de", "3. Jan.", "28. Sept.", "3. Januar"},
        {"it", "3 gen", "28 set", "3 gennaio"},
        {"nl", "3 jan", "28 sep", "3 januari"},
        {"pt", "3 jan", "28 set", "3 de janeiro"},
        {"ru", "3 янв.", "28 сент.", "3 января"},
        {"hu", "jan. 3.", "szept. 28.", "január 3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        Idioma::saveIdioma(c.lang);
        EXPECT_EQ(DateText::shortForm("2027-01-03"), c.january3);
        EXPECT_EQ(DateText::shortForm("2026-09-28"), c.september28);
        EXPECT_EQ(DateText::longForm("2027-01-03"), c.january3Long);
    }
    // The months run in order to December.
    Idioma::saveIdioma("en");
    EXPECT_EQ(DateText::shortForm("2026-12-31"), "31 Dec");
    EXPECT_EQ(DateText::longForm("2026-04-01"), "1 April");
    Idioma::saveIdioma("ca");
    // Catalan shortens "de" before a vowel: "3 de gener" but "1 d'abril", so one fixed joining
    // word would not do for all its months.
    EXPECT_EQ(DateText::longForm("2026-04-01"), "1 d'abril");
}

TEST(DateTextTest, ATextThatIsNoDateStaysAsItIs) {
    engine::ScopedContext scope;
    scope->setResources(std::make_unique<engine::FolderResources>(SEPTET_SOURCE_DIR "/assets"));
    Idioma::saveIdioma("es");
    // 2027-02-30 has the shape of a date but names no real day, and 2027-1-3 names a real day
    // without the padding zeros; both come back unchanged, as does the empty text.
    for (const char* text : {"", "2027-02-30", "tomorrow", "2027-1-3"}) EXPECT_EQ(DateText::shortForm(text), text);
}

}  // namespace
