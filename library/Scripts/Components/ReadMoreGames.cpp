/*
 * Asks the more-games server for a text list, cuts the answer into lines, logs them and passes
 * them to onList. The request starts in onCreate, so a listener has to be set before the answer
 * arrives. Both address builders start from the same server base.
 */
#include "library/Scripts/Components/ReadMoreGames.h"

#include "engine/core/Context.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/ServerAddresses.h"

std::string ReadMoreGames::getURL() { return ServerAddresses::moreGamesServer() + "/" + FILE; }

std::string ReadMoreGames::getURLImatge(const std::string& nomImage) {
    return ServerAddresses::moreGamesServer() + "/img/" + nomImage;
}

std::vector<std::string> ReadMoreGames::lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find('\n', from);
        // The last piece is pushed even when empty: "a\n" gives "a" and "", and an empty text
        // gives one empty line. A carriage return stays at the end of its line.
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

void ReadMoreGames::readServerCopyLocal() {
    // With no server address there is no request, and onList is not called.
    if (ServerAddresses::moreGamesServer().empty()) return;
    request_ = engine::ctx().webRequests().get(getURL(), engine::WebRequestKind::GamesList,
                                               [this](const engine::WebAnswer& answer) {
                                                   if (!answer.ok) {
                                                       Logs::info("No more-games list: " + answer.error);
                                                       return;
                                                   }
                                                   const auto list = lines(answer.body);
                                                   // The cut is for the log alone; onList gets the
                                                   // whole lines. A line of 200 bytes is logged as it
                                                   // is, one of 201 as its first 200 and the dots.
                                                   for (const std::string& line : list)
                                                       Logs::info(line.size() > maxLoggedLine
                                                                      ? line.substr(0, maxLoggedLine) + "..."
                                                                      : line);
                                                   if (onList) onList(list);
                                               });
}
