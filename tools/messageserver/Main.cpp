// septet_messageserver MESSAGES.json FOLDER [PORT [HOST]]: answers the
// game's message request from MESSAGES.json, serves the pictures of
// FOLDER/images at /images?id=NAME and the more-games folder
// FOLDER/moregames at /moregames. The messages file is read again on
// every request, so an edit takes effect at once. See README.md.
#include "MessageServer.h"

#include <csignal>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::cerr << "usage: septet_messageserver MESSAGES.json FOLDER [PORT [HOST]]\n";
        return 2;
    }
    int port = 8080;
    try {
        if (argc > 3) port = std::stoi(argv[3]);
    } catch (const std::exception&) {
        port = -1;
    }
    if (port < 0 || port > 65535) {
        std::cerr << "septet_messageserver: not a port: " << argv[3] << '\n';
        return 2;
    }
    const std::string host = argc > 4 ? argv[4] : "127.0.0.1";

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    MessageServer server(argv[1], argv[2], MessageServer::Limits{});
    std::string error;
    if (!server.start(host, port, error)) {
        std::cerr << "septet_messageserver: " << error << '\n';
        return 1;
    }
    if (!server.servesMoreGames())
        std::cerr << "septet_messageserver: no folder " << argv[2] << "/moregames; /moregames answers 404\n";
    std::cout << "septet_messageserver: listening on " << host << ":" << server.port() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
