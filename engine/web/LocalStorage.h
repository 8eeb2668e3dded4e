#pragma once

#include <optional>
#include <string>

namespace engine {

// The page's localStorage, item by item. A call that the browser refuses
// (storage turned off, a full quota, a private window that keeps nothing)
// returns the browser's reason instead of throwing.
class LocalStorage {
public:
    struct Item {
        // Empty when the storage has no such item.
        std::optional<std::string> value;
        // The browser's reason when the storage could not be read; "" when
        // it could.
        std::string error;
    };

    static Item read(const std::string& name);
    // "" once the browser holds the value, else its reason.
    static std::string write(const std::string& name, const std::string& value);
};

}  // namespace engine
