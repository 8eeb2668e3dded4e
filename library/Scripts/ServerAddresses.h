#pragma once

#include <string>

// The maker's server addresses: the build settings, each overridden for a
// run by an environment variable. Empty means the feature stays quiet.
namespace ServerAddresses {
// SEPTET_MESSAGE_SERVER: the message endpoint.
std::string messageServer();
// SEPTET_IMAGE_SERVER: the image endpoint's prefix; the image id follows.
std::string imageServer();
// SEPTET_MORE_GAMES_SERVER: the web folder of "games.txt" and "img/".
std::string moreGamesServer();
}  // namespace ServerAddresses
