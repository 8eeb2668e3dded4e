#pragma once

#include <exception>
#include <string>

// A dictionary that cannot be used: not installed, not readable, or a
// statement that cannot run on it.
class SqliteException : public std::exception {
public:
    explicit SqliteException(std::string message);
    const char* what() const noexcept override;

private:
    std::string message_;
};
