/*
 * Keeps its own copy of the message, so what() stays valid while the exception lives.
 */
#include "game/BDD/SqliteException.h"

#include <utility>

SqliteException::SqliteException(std::string message, Cause cause) : message_(std::move(message)), cause_(cause) {}

const char* SqliteException::what() const noexcept { return message_.c_str(); }
