/*
 * Owns the message text, so what() stays valid while the object lives.
 */
#include "game/BDD/SqliteException.h"

#include <utility>

SqliteException::SqliteException(std::string message) : message_(std::move(message)) {}

const char* SqliteException::what() const noexcept { return message_.c_str(); }
