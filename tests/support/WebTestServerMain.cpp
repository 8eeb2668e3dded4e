// septet_web_test_server PORTFILE: the tests' loopback HTTP server as a
// process for scripted runs. Writes its port to PORTFILE and serves the
// fixed routes of TestWebServer (error statuses, huge, slow and
// never-ending answers, redirects) until it is stopped.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "support/TestWebServer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: septet_web_test_server PORTFILE\n";
        return 2;
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // the server's threads too
    TestWebServer server;
    server.answer("/notjson", {200, "<html><body>Service unavailable</body></html>", "text/html"});
    // Written whole under another name, then renamed: a reader never sees
    // part of the number.
    const std::string written = std::string(argv[1]) + ".part";
    {
        std::ofstream out(written);
        out << server.port() << '\n';
    }
    if (std::rename(written.c_str(), argv[1]) != 0) {
        std::cerr << "septet_web_test_server: cannot write " << argv[1] << '\n';
        server.stop();
        return 1;
    }
    int signal = 0;
    sigwait(&stop, &signal);
    server.stop();
    return 0;
}
