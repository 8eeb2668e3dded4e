#pragma once

#include <exception>
#include <string>

namespace engine {
class Object;
}

// The one gate for the app's diagnostic output: every message goes to the
// engine's log, or nowhere while the debug switch is off.
class Logs {
public:
    // The debug switch, held by the engine context (on in a fresh one)
    // until an App applies its own setting.
    static bool isDebug();
    static void setDebug(bool on);

    static void debug(const std::string& txt);
    static void info(const std::string& txt);
    // Written in red: "<color=red>" txt "</color>".
    static void error(const std::string& txt);
    // The exception with the path of the object it happened on (ob may be
    // null).
    static void exception(const std::exception_ptr& e, const engine::Object* ob);
    static void exception(const std::exception& e, const engine::Object* ob);
};
