// septet_web_test_server PORTFILE: the tests' loopback HTTP server as a
// process for scripted runs. Writes its port to PORTFILE and serves the
// fixed routes of TestWebServer (error statuses, huge, slow and
// never-ending answers, redirects) until it is stopped.
#include <csignal>
#include <fstream>
#include <iostream>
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
    {
        std::ofstream out(argv[1]);
        out << server.port() << '\n';
    }
    int signal = 0;
    sigwait(&stop, &signal);
    server.stop();
    return 0;
}
