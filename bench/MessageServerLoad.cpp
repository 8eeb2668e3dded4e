// septet_messageserver_load: the message server on loopback under a steady
// stream of well-behaved requests while slow and idle connections are held
// open. Each request is due at start + i / RATE and its time is counted
// from then, so a stall shows in the figures even when the client waits.
// Prints the rate held and the latencies; exits 1 when a request failed or
// the 99th percentile passed --p99-ms.
//
//   septet_messageserver_load [--requests N] [--rate R] [--slow S] [--idle I] [--p99-ms MS]
#include "MessageServer.h"
#include "support/RawHttp.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    int requests = 2000;
    double rate = 500;
    int slow = 50;
    int idle = 300;
    double p99Ms = 50;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const double value = std::atof(argv[i + 1]);
        if (name == "--requests") options.requests = static_cast<int>(value);
        else if (name == "--rate") options.rate = value;
        else if (name == "--slow") options.slow = static_cast<int>(value);
        else if (name == "--idle") options.idle = static_cast<int>(value);
        else if (name == "--p99-ms") options.p99Ms = value;
        else return false;
    }
    return argc % 2 == 1 && options.requests > 0 && options.rate > 0;
}

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: septet_messageserver_load [--requests N] [--rate R] [--slow S] [--idle I] [--p99-ms MS]\n";
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("messageserver-load-" + std::to_string(::getpid()));
    fs::create_directories(folder / "served" / "images");
    std::ofstream(folder / "messages.json")
        << R"({"messages": [{"package": "games.septet", "message": ["m-1", "5", "games.septet", "Hello", "", ""]}]})";
    MessageServer server(folder / "messages.json", folder / "served", MessageServer::Limits{});
    std::string error;
    if (!server.start("127.0.0.1", 0, error)) {
        std::cerr << "septet_messageserver_load: " << error << '\n';
        return 1;
    }
    const int port = server.port();

    // Slow clients trickle a header byte every half second; idle ones send
    // nothing. Both come from addresses of their own, thirty to an address.
    std::vector<int> held;
    auto address = [](int index) { return "127.0.2." + std::to_string(index / 30 + 1); };
    for (int i = 0; i < options.slow + options.idle; ++i) {
        const int fd = rawhttp::connectTo(port, address(i).c_str());
        if (fd >= 0 && i < options.slow) rawhttp::sendAll(fd, "GET /messages HTTP/1.1\r\n");
        if (fd >= 0) held.push_back(fd);
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        while (!done) {
            for (int i = 0; i < options.slow && i < static_cast<int>(held.size()); ++i) rawhttp::sendAll(held[i], "X");
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });

    const std::string request = rawhttp::get("/messages?package=games.septet&platform=LinuxPlayer&language=en");
    std::vector<double> latencies(static_cast<size_t>(options.requests));
    std::atomic<int> next{0}, failures{0};
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    auto due = [&](int i) { return start + std::chrono::nanoseconds(static_cast<long long>(i * 1e9 / options.rate)); };
    std::vector<std::thread> clients;
    for (int c = 0; c < 16; ++c)
        clients.emplace_back([&] {
            for (int i = next++; i < options.requests; i = next++) {
                std::this_thread::sleep_until(due(i));
                const std::string answer = rawhttp::fetch(port, request, std::chrono::milliseconds(5000));
                latencies[static_cast<size_t>(i)] = milliseconds(Clock::now() - due(i));
                if (rawhttp::status(answer) != 200) ++failures;
            }
        });
    for (auto& client : clients) client.join();
    const double seconds = milliseconds(Clock::now() - start) / 1000;
    done = true;
    trickle.join();
    int stillHeld = 0;
    for (const int fd : held) {
        pollfd check{fd, POLLIN, 0};
        if (::poll(&check, 1, 0) == 0) ++stillHeld;
        ::close(fd);
    }
    server.stop();
    fs::remove_all(folder);

    std::sort(latencies.begin(), latencies.end());
    auto percentile = [&](double p) { return latencies[static_cast<size_t>(p * (latencies.size() - 1))]; };
    std::printf("%d requests at %.0f/s asked, %.0f/s held over %.2f s; %d failed\n", options.requests, options.rate,
                options.requests / seconds, seconds, failures.load());
    std::printf("held open: %d slow and %d idle connections, %d of them still open at the end\n", options.slow,
                options.idle, stillHeld);
    std::printf("latency ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f (bound p99 %.0f)\n", percentile(0.5),
                percentile(0.9), percentile(0.99), latencies.back(), options.p99Ms);
    return failures == 0 && percentile(0.99) <= options.p99Ms ? 0 : 1;
}
