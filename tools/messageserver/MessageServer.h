#pragma once
// The maker's message server: the game's message request, the pictures of
// the messages and the more-games folder, over HTTP. Event-driven, so slow
// or idle clients hold no worker; only GET and HEAD are answered, no
// request body is read, and every limit below bounds what one client costs.
#include "ServedFolder.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

struct MHD_Daemon;
struct MHD_Connection;

class MessageServer {
public:
    struct Limits {
        unsigned connections = 1024;        // open at once, all clients together
        unsigned connectionsPerAddress = 64;  // open at once from one address
        unsigned idleSeconds = 10;          // a connection that sends or takes nothing for this long is closed
        unsigned headerBytes = 16 * 1024;   // request line and headers
        unsigned threads = 4;               // polling threads
        std::chrono::milliseconds drain{2000};  // stop() waits this long at most for open connections to end
    };

    // MESSAGES is the messages file, read again on every request; FOLDER
    // holds images/ and moregames/.
    MessageServer(std::filesystem::path messages, const std::filesystem::path& folder, Limits limits);
    ~MessageServer();
    MessageServer(const MessageServer&) = delete;
    MessageServer& operator=(const MessageServer&) = delete;

    // Listens on HOST:PORT (a numeric IPv4 or IPv6 address; port 0 takes a
    // free port); false with `error` set when it cannot.
    bool start(const std::string& host, int port, std::string& error);
    // The port listened on, once started.
    int port() const;
    void stop();

    bool servesMoreGames() const { return moreGames_.available(); }

    // Answers one request (called by the HTTP library for each).
    int answer(MHD_Connection* connection, const char* url, const char* method);

private:
    int answerMessages(MHD_Connection* connection);
    int answerFile(MHD_Connection* connection, const ServedFolder& folder, const char* name);

    std::filesystem::path messages_;
    ServedFolder images_;
    ServedFolder moreGames_;
    Limits limits_;
    std::atomic<unsigned> openConnections_{0};
    MHD_Daemon* daemon_ = nullptr;
};
