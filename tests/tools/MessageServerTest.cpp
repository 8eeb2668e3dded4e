// The message server against hostile and careless clients: each attack runs
// while a well-behaved client asks for its message, and that client must be
// answered at once; the attack itself gets a refusal, never the process.
#include "MessageServer.h"
#include "support/RawHttp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Each test gets a folder of its own, holding a messages file, a served tree and one file outside
// that tree. The server is started by the test and not by SetUp, so that a test can first add
// files or choose limits.
class MessageServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folder.
        folder = fs::temp_directory_path() /
                 ("messageserver-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "served" / "images");
        fs::create_directories(folder / "served" / "moregames" / "img");
        // No entry names games.septet, so the "*" entry is the one that must answer
        // expectAnswered.
        write(folder / "messages.json",
              R"({"messages": [{"package": "*", "message": ["m-1", "5", "games.septet", "Hello", "", ""]}]})");
        // 2 << 20 is 2097152 bytes, the size the range test counts on: the last byte is number
        // 2097151.
        write(folder / "served" / "images" / "picture.png", std::string(2 << 20, 'p'));
        write(folder / "served" / "moregames" / "games.txt", "Letters|games.letters|letters.png\n");
        // Lies beside the served folder, not in it; its text is what the name test looks for in
        // each answer.
        write(folder / "secret.txt", "not to be served");
    }

    void TearDown() override {
        // Clients go first, then the server, then the folder, so no files vanish under a running
        // server. The server is null if the test never got as far as start.
        for (const int fd : held) ::close(fd);
        if (server) server->stop();
        fs::remove_all(folder);
    }

    static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    void start(MessageServer::Limits limits = {}) {
        server = std::make_unique<MessageServer>(folder / "messages.json", folder / "served", limits);
        std::string error;
        // Port 0 lets the system pick a free port, which port() then tells.
        ASSERT_TRUE(server->start("127.0.0.1", 0, error)) << error;
        port = server->port();
    }

    // The well-behaved client: its message, answered within half a second.
    void expectAnswered() {
        const auto asked = std::chrono::steady_clock::now();
        const std::string answer = rawhttp::fetch(port, rawhttp::get("/messages?package=games.septet"), 500ms);
        EXPECT_EQ(rawhttp::status(answer), 200) << answer;
        EXPECT_EQ(rawhttp::body(answer), R"(["m-1","5","games.septet","Hello","",""])");
        // The clock spans the whole exchange, whatever part of it the timeout given to fetch
        // covers.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 500ms);
    }

    // Opens `count` connections from `source`, each sent `start`, and keeps them.
    void hold(int count, const char* source, const std::string& start) {
        for (int i = 0; i < count; ++i) {
            const int fd = rawhttp::connectTo(port, source);
            ASSERT_GE(fd, 0);
            rawhttp::sendAll(fd, start);
            held.push_back(fd);
        }
    }

    fs::path folder;
    std::unique_ptr<MessageServer> server;
    int port = 0;
    std::vector<int> held;
};

TEST_F(MessageServerTest, AnswersTheMessagesFileAndServesPlainFiles) {
    start();
    expectAnswered();
    EXPECT_EQ(rawhttp::status(rawhttp::fetch(port, rawhttp::get("/messages?package=other"))), 200);
    const std::string picture = rawhttp::fetch(port, rawhttp::get("/images?id=picture.png"));
    EXPECT_EQ(rawhttp::status(picture), 200);
    EXPECT_EQ(rawhttp::body(picture).size(), size_t{2} << 20);
    EXPECT_NE(picture.find("Content-Type: image/png"), std::string::npos);
    EXPECT_NE(picture.find("Cache-Control: public"), std::string::npos);
    EXPECT_EQ(rawhttp::body(rawhttp::fetch(port, rawhttp::get("/moregames/games.txt"))),
              "Letters|games.letters|letters.png\n");
    const std::string head = rawhttp::fetch(
        port, "HEAD /images?id=picture.png HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    // HEAD must give the status of the GET above but none of its 2 MiB.
    EXPECT_EQ(rawhttp::status(head), 200);
    EXPECT_EQ(rawhttp::body(head), "");
}

TEST_F(MessageServerTest, ServesOneRangeAndRefusesSeveral) {
    start();
    // Ends up as 2601 ranges, each asking for the whole picture: some 5 GiB if they were all
    // served.
    std::string parts = "bytes=0-";
    for (int i = 0; i < 2600; ++i) parts += ",0-";
    // "bytes=-5" asks for the last five bytes, 2097152 - 5 = 2097147 up to 2097151. A start past
    // the end and a list of ranges both get 416 with only the size, while an unknown unit is
    // ignored and the whole file sent.
    struct Case {
        std::string range;
        int status;
        std::string contentRange;
        size_t bodySize;
    } cases[] = {
        {"bytes=10-19", 206, "Content-Range: bytes 10-19/2097152", 10},
        {"bytes=-5", 206, "Content-Range: bytes 2097147-2097151/2097152", 5},
        {"bytes=2097150-", 206, "Content-Range: bytes 2097150-2097151/2097152", 2},
        {"bytes=3000000-", 416, "Content-Range: bytes */2097152", 0},
        {"bytes=0-1,5-6", 416, "Content-Range: bytes */2097152", 0},
        {parts, 416, "Content-Range: bytes */2097152", 0},
        {"lines=1-2", 200, "", size_t{2} << 20},
    };
    for (const auto& c : cases) {
        const std::string answer = rawhttp::fetch(
            port, "GET /images?id=picture.png HTTP/1.1\r\nHost: x\r\nConnection: close\r\nRange: " + c.range + "\r\n\r\n");
        EXPECT_EQ(rawhttp::status(answer), c.status) << c.range.substr(0, 40);
        if (!c.contentRange.empty()) {
            EXPECT_NE(answer.find(c.contentRange), std::string::npos) << answer.substr(0, 300);
        }
        EXPECT_EQ(rawhttp::body(answer).size(), c.bodySize) << c.range.substr(0, 40);
    }
    expectAnswered();
}

TEST_F(MessageServerTest, RefusesOtherMethodsAndEveryBodyUnread) {
    start();
    // Only announced: at most 64 KiB follow, so the server has to decide from the headers.
    const std::string huge = "Content-Length: 1200000000\r\n";
    // The method is judged before the body: a POST announcing a huge body gets 405, a GET with the
    // same length 413. A chunked GET gives no length at all, and is refused for having a body.
    struct Case {
        std::string request;
        int status;
    } cases[] = {
        {"POST /messages HTTP/1.1\r\nHost: x\r\n" + huge + "\r\n", 405},
        {"POST /messages HTTP/1.1\r\nHost: x\r\nContent-Encoding: gzip\r\n" + huge + "\r\n", 405},
        {"PUT /images?id=picture.png HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\n\r\nabcd", 405},
        {"DELETE /moregames/games.txt HTTP/1.1\r\nHost: x\r\n\r\n", 405},
        {"GET /messages HTTP/1.1\r\nHost: x\r\n" + huge + "\r\n", 413},
        {"GET /messages HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", 413},
    };
    for (const auto& c : cases) {
        const int fd = rawhttp::connectTo(port);
        ASSERT_GE(fd, 0);
        rawhttp::sendAll(fd, c.request);
        // The body keeps coming; the server answers and closes without reading it.
        rawhttp::sendAll(fd, std::string(64 * 1024, 'x'));
        const std::string answer = rawhttp::readUntilClosed(fd, 2s);
        ::close(fd);
        EXPECT_EQ(rawhttp::status(answer), c.status) << c.request.substr(0, 60);
        if (c.status == 405) {
            EXPECT_NE(answer.find("Allow: GET, HEAD"), std::string::npos);
        }
    }
    expectAnswered();
}

TEST_F(MessageServerTest, ChecksEveryNameBeforeOpeningAndOpensOnlyRegularFiles) {
    // Opening a FIFO for reading normally blocks until someone writes, and nobody does here, so a
    // plain open would hang the request. One FIFO has an acceptable name inside the images, the
    // other can only be reached by climbing out.
    ASSERT_EQ(::mkfifo((folder / "served" / "images" / "fifo.png").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder / "secret.txt", folder / "served" / "images" / "link.png");
    // This link leads back to the whole test folder, so /moregames/up/secret.txt names an existing
    // file without any "..".
    fs::create_directory_symlink(folder, folder / "served" / "moregames" / "up");
    start();
    // A name that is malformed gets 400: dots, an encoded slash, backslash or NUL, an empty part,
    // 300 characters. A well-formed name that leads to no regular file of the tree gets 404,
    // whether it is missing, a FIFO, a link or a folder.
    struct Case {
        std::string target;
        int status;
    } cases[] = {
        {"/images?id=../../fifo", 400},
        {"/images?id=..%2F..%2Ffifo", 400},
        {"/images?id=fifo.png", 404},
        {"/images?id=link.png", 404},
        {"/images?id=picture.png%00.txt", 400},
        {"/images?id=..", 400},
        {"/images?id=.hidden", 400},
        {"/images?id=a%5Cb", 400},
        {"/images?id=", 400},
        {"/images?id=missing.png", 404},
        {"/images?id=" + std::string(300, 'a'), 400},
        {"/moregames/../secret.txt", 400},
        {"/moregames/%2E%2E/secret.txt", 400},
        {"/moregames/up/secret.txt", 404},
        {"/moregames/img", 404},
        {"/moregames/games.txt%00.png", 400},
        {"/moregames//games.txt", 400},
        {"/secret.txt", 404},
    };
    // 20 rounds of 18 names make 360 requests, so that a thread or descriptor lost on each would
    // add up before the last check.
    for (int round = 0; round < 20; ++round)
        for (const auto& c : cases) {
            const std::string answer = rawhttp::fetch(port, rawhttp::get(c.target), 1s);
            // A fatal check, so that one wrong answer is not reported again in each round.
            ASSERT_EQ(rawhttp::status(answer), c.status) << c.target;
            ASSERT_EQ(answer.find("not to be served"), std::string::npos) << c.target;
        }
    expectAnswered();
}

TEST_F(MessageServerTest, KeepsAnsweringWhileConnectionsAreHeldOpen) {
    const std::string slowStart = "GET /messages HTTP/1.1\r\nHost: x\r\n";
    struct Case {
        const char* name;
        std::function<void()> attack;
    } cases[] = {
        {"slow headers, a byte at a time",
         [&] {
             // No request here is ever complete: each connection sends "G" and then one more byte
             // per step, and the good client is checked between steps while they are still being
             // fed.
             hold(40, "127.0.0.2", "G");
             for (int step = 0; step < 5; ++step) {
                 for (const int fd : held) rawhttp::sendAll(fd, "X");
                 expectAnswered();
                 std::this_thread::sleep_for(100ms);
             }
         }},
        {"300 idle sockets from one address", [&] { hold(300, "127.0.0.3", ""); }},
        {"300 idle sockets from ten addresses",
         [&] {
             for (int a = 0; a < 10; ++a) hold(30, ("127.0.1." + std::to_string(a + 1)).c_str(), "");
         }},
        {"headers past the cap",
         [&] {
             hold(20, "127.0.0.4", slowStart + "X-Filler: " + std::string(100 * 1024, 'f') + "\r\n\r\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        c.attack();
        expectAnswered();
        // Closed and forgotten before the next case: TearDown would otherwise close the same
        // numbers again, which may by then belong to other files or sockets.
        for (const int fd : held) ::close(fd);
        held.clear();
        server->stop();
    }
}

TEST_F(MessageServerTest, ClosesIdleAndOversizedConnections) {
    MessageServer::Limits limits;
    // Short enough that the idle connection is closed within the 3 seconds the test waits.
    limits.idleSeconds = 1;
    limits.connectionsPerAddress = 8;
    start(limits);
    // Without the blank line that ends the headers, the request stays unfinished and the
    // connection idle.
    hold(1, "127.0.0.2", "GET /messages HTTP/1.1\r\n");
    EXPECT_TRUE(rawhttp::closedWithin(held.back(), 3s)) << "an idle connection is closed";
    // Which of the nine the server refuses depends on the order its threads
    // take them in; one of them it must.
    hold(9, "127.0.0.3", "");
    // One more than the limit of 8. The first held connection came from another address and is
    // already closed, so only the last nine are counted.
    const std::vector<int> fromOneAddress(held.end() - 9, held.end());
    EXPECT_EQ(rawhttp::closedAmong(fromOneAddress, 1s), 1) << "one address holds no more than its share";
    const std::string tooLong =
        rawhttp::fetch(port, rawhttp::get("/messages?package=" + std::string(40 * 1024, 'a')), 1s);
    // Either status will do: the 40 KiB name may be refused as too long an address or as too large
    // a header.
    EXPECT_TRUE(rawhttp::status(tooLong) == 414 || rawhttp::status(tooLong) == 431) << tooLong.substr(0, 100);
    expectAnswered();
}

TEST_F(MessageServerTest, AnUnreadableMessagesFileIsAServerError) {
    fs::remove(folder / "messages.json");
    // The server must still start, and answer 500 within the second instead of waiting for a
    // writer.
    ASSERT_EQ(::mkfifo((folder / "messages.json").c_str(), 0600), 0);
    start();
    EXPECT_EQ(rawhttp::status(rawhttp::fetch(port, rawhttp::get("/messages"), 1s)), 500);
    fs::remove(folder / "messages.json");
    // Swapped while the same server runs: a file that opens but holds no valid JSON is a server
    // error as well.
    write(folder / "messages.json", "{not json");
    EXPECT_EQ(rawhttp::status(rawhttp::fetch(port, rawhttp::get("/messages"), 1s)), 500);
}

}  // namespace
