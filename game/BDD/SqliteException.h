#pragma once

#include <exception>
#include <string>

// A dictionary that cannot be used: not installed, not readable, or a
// statement that cannot run on it. DiskFull when it could not be installed
// because the data folder's disk has no room left (ENOSPC, EDQUOT or
// SQLITE_FULL), which the player is told in its own words.
class SqliteException : public std::exception {
public:
    enum class Cause { Unusable, DiskFull };

    explicit SqliteException(std::string message, Cause cause = Cause::Unusable);
    const char* what() const noexcept override;
    Cause cause() const noexcept { return cause_; }
    bool diskFull() const noexcept { return cause_ == Cause::DiskFull; }

private:
    std::string message_;
    Cause cause_;
};
