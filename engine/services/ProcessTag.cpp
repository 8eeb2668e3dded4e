/*
 * Builds the tag on the first call and keeps it in a function-local static, which C++ initialises
 * once even when threads race, so every call returns the same string.
 */
#include "engine/services/ProcessTag.h"

#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <random>
#endif

namespace engine {

const std::string& processTag() {
    static const std::string tag = [] {
        std::string text = std::to_string(::getpid());
#ifdef __EMSCRIPTEN__
        std::random_device device;
        char random[16];
        std::snprintf(random, sizeof random, "-%08x", static_cast<unsigned>(device()));
        text += random;
#endif
        return text;
    }();
    return tag;
}

}  // namespace engine
