#include "app/Launcher.h"

#include <gtest/gtest.h>

#include <string>

#include "library/Scripts/Components/DialogChangeLanguage.h"

namespace {

TEST(LauncherTest, LangTakesEveryLanguageOfTheDialogAndNothingElse) {
    for (const auto& row : DialogChangeLanguage::rows) EXPECT_TRUE(Launcher::isLanguage(std::string(row.code))) << row.code;
    for (const char* code : {"", "xx", "EN", "e", "english"}) EXPECT_FALSE(Launcher::isLanguage(code)) << code;
}

}  // namespace
