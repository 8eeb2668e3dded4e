#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/WebRequests.h"

// Reads the maker's list of other games ("games.txt" in the more-games
// web folder) when its screen opens and writes each line to the info log,
// at most maxLoggedLine bytes of each. Listeners of onList get the lines.
class ReadMoreGames : public engine::Component {
public:
    inline static const std::string FILE = "games.txt";
    static constexpr std::size_t maxLoggedLine = 200;

    static std::string getURL();
    static std::string getURLImatge(const std::string& nomImage);
    // Splits at every line feed, empty parts kept.
    static std::vector<std::string> lines(const std::string& text);

    void readServerCopyLocal();
    std::function<void(const std::vector<std::string>&)> onList;

protected:
    void onCreate() override { readServerCopyLocal(); }

private:
    engine::WebRequestHandle request_;
};
