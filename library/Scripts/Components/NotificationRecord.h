#pragma once

#include <optional>
#include <string>
#include <vector>

// A server message as sent and as stored under "text_information2": six
// text fields (id, type, package, message, image id, image data).
//
// Stored form: "~2;" and the fields joined with ";", each with "\" and ";"
// escaped by "\", so that a field may hold any text. Records of the older
// form (fields joined with ";", no escapes) are still read.
namespace NotificationRecord {

inline constexpr std::size_t fieldCount = 6;

// The body of a message answer: a JSON array of exactly six strings.
// Nothing, with `error` set, for anything else.
std::optional<std::vector<std::string>> fromJson(const std::string& body, std::string& error);

std::string store(const std::vector<std::string>& fields);
// The fields of a stored record; an empty text gives no fields.
std::vector<std::string> read(const std::string& stored);

// A store package name: two or more parts of letters, digits and
// underscores separated by dots.
bool isPackageName(const std::string& text);

}  // namespace NotificationRecord
