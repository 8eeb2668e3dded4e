/*
 * Sends diagnostic messages to the engine's log behind one switch, which the engine context holds
 * and each call reads again, so a change counts from the next message on.
 */
#include "library/Scripts/Logs.h"

#include "engine/core/Context.h"
#include "engine/core/Object.h"

namespace {

// A null object gives an empty path, so an exception that belongs to no object can be logged too.
std::string contextOf(const engine::Object* ob) { return ob ? ob->path() : std::string(); }

}  // namespace

bool Logs::isDebug() { return engine::ctx().debugLogging(); }

void Logs::setDebug(bool on) { engine::ctx().setDebugLogging(on); }

void Logs::debug(const std::string& txt) { info(txt); }

void Logs::info(const std::string& txt) {
    if (!isDebug()) return;
    engine::log().write(engine::LogLevel::Info, txt);
}

void Logs::error(const std::string& txt) {
    if (!isDebug()) return;
    engine::log().write(engine::LogLevel::Error, "<color=red>" + txt + "</color>");
}

void Logs::exception(const std::exception_ptr& e, const engine::Object* ob) {
    // Tested first, so no description is built while logging is off.
    if (!isDebug()) return;
    engine::log().write(engine::LogLevel::Exception, engine::describeException(e, contextOf(ob)));
}

void Logs::exception(const std::exception& e, const engine::Object* ob) {
    if (!isDebug()) return;
    engine::log().write(engine::LogLevel::Exception, engine::describeException(e, contextOf(ob)));
}
