/*
 * Checks how a package name maps to the identifier used on each platform. The app's own name
 * becomes the numeric constant on the iOS and Mac editor kinds; another app's name on iOS, or the
 * own name on Android and Desktop, comes back unchanged.
 */
#include "library/Scripts/IphoneId.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"

namespace {

TEST(IphoneIdTest, OwnIdentifierOnIosBecomesTheStoreNumber) {
    const std::string own = "games.septet.words";
    struct Case {
        engine::PlatformKind kind;
        std::string pakage;
        std::string expected;
    };
    const Case cases[] = {
        {engine::PlatformKind::IOS, own, IphoneId::gameIdStatic},
        {engine::PlatformKind::MacEditor, own, IphoneId::gameIdStatic},
        {engine::PlatformKind::IOS, "com.other.app", "com.other.app"},
        {engine::PlatformKind::Android, own, own},
        {engine::PlatformKind::Desktop, own, own},
    };
    engine::ScopedContext scope;
    scope->device().identifier = own;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pakage + " on kind " + std::to_string(static_cast<int>(c.kind)));
        scope->device().platform = c.kind;
        EXPECT_EQ(IphoneId::getIphoneId(c.pakage), c.expected);
    }
}

TEST(IphoneIdTest, StoreNumberIsDigitsOnly) {
    // An empty string would pass the digit search below, since find_first_not_of returns npos for
    // it, so emptiness is ruled out first.
    ASSERT_FALSE(IphoneId::gameIdStatic.empty());
    EXPECT_EQ(IphoneId::gameIdStatic.find_first_not_of("0123456789"), std::string::npos);
}

}  // namespace
