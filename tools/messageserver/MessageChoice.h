#pragma once
// Which message of the messages file a request gets.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The value of a query parameter, "" when it is missing.
using QueryParameter = std::function<std::string(const char* name)>;

// The first message whose package, platform, language, version range and
// "after" (the id of the message the player has now) fit the request;
// nothing when none does. Throws std::runtime_error on a malformed rule.
std::optional<nlohmann::json> chooseMessage(const nlohmann::json& file, const QueryParameter& parameter);

// The messages file as JSON; throws std::runtime_error with the reason when
// it is missing, not a regular file, over 1 MB or not JSON.
nlohmann::json readMessagesFile(const std::filesystem::path& path);
