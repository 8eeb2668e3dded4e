/*
 * Answers each server address from its environment variable when that is set and from the build
 * settings otherwise, looking it up anew at each call.
 */
#include "library/Scripts/ServerAddresses.h"

#include <cstdlib>

#include "library/Scripts/BuildSettings.h"

namespace ServerAddresses {

namespace {
std::string setting(const char* variable, const char* built) {
    const char* value = std::getenv(variable);
    // Only a null result falls back to the built address: a variable set to nothing overrides it
    // with an empty one.
    return value ? value : built;
}
}  // namespace

std::string messageServer() { return setting("SEPTET_MESSAGE_SERVER", BuildSettings::messageServer); }
std::string imageServer() { return setting("SEPTET_IMAGE_SERVER", BuildSettings::imageServer); }
std::string moreGamesServer() { return setting("SEPTET_MORE_GAMES_SERVER", BuildSettings::moreGamesServer); }

}  // namespace ServerAddresses
