/*
 * Checks the curl-based web requests against a test server on this machine. An answer travels in
 * two steps: the transfer finishes in the background and posts its result, then the context's
 * dispatcher runs the callback when it is told to. Most tests go through a fixture helper that
 * does both and returns the answer; those about timing, cancelling and shutdown drive the steps by
 * hand. The rest cover which addresses may be fetched, redirects, size caps, timeouts and
 * certificates, and the service a context has when none is installed.
 */
#include "engine/net/CurlWebRequests.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/Context.h"
#include "support/TestWebServer.h"

namespace {

using engine::WebAnswer;
using engine::WebRequestKind;

class CurlWebRequestsTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the requests end first, while the server and the
    // dispatcher they post to still exist.
    engine::ScopedContext context;
    TestWebServer server;
    engine::CurlWebRequests requests{context->dispatcherHandle()};

    // Fetches and settles the dispatcher: the answer is handed over there.
    WebAnswer fetch(const std::string& url, WebRequestKind kind = WebRequestKind::Message) {
        std::optional<WebAnswer> got;
        // The handle has to be kept until the dispatcher has run, because dropping it abandons the
        // request and the callback would not be called.
        auto handle = requests.get(url, kind, [&](const WebAnswer& a) { got = a; });
        EXPECT_FALSE(got) << "an answer must never come from inside get()";
        // Waiting only brings the transfer to its end; the callback runs in the next line.
        // Swapping the two could leave the answer undelivered.
        requests.waitIdle();
        context->dispatcher().runPending();
        EXPECT_TRUE(got) << url;
        EXPECT_FALSE(handle.pending());
        return got.value_or(WebAnswer{});
    }
};

TEST_F(CurlWebRequestsTest, ASuccessfulAnswerHandsOverTheBody) {
    server.answer("/messages", {200, R"(["1","5","p","hello","",""])"});
    const WebAnswer a = fetch(server.url("/messages"));
    EXPECT_TRUE(a.ok) << a.error;
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, R"(["1","5","p","hello","",""])");
}

TEST_F(CurlWebRequestsTest, ErrorStatusesAreFailuresWithoutABody) {
    for (int status : {204, 404, 500, 503}) {
        const WebAnswer a = fetch(server.url("/status/" + std::to_string(status)));
        // Of these statuses only 204 counts as success, although it has no body either.
        EXPECT_EQ(a.ok, status == 204) << status;
        EXPECT_EQ(a.status, status);
        if (status != 204) {
            EXPECT_EQ(a.error, "the server answered " + std::to_string(status));
        }
    }
}

TEST_F(CurlWebRequestsTest, RedirectsAreFollowedWithinTheLimit) {
    // The number in the path is the count of redirects left, so /chain/5 uses up the limit of five
    // exactly and ends at /chain/0, while /chain/6 needs one more.
    const WebAnswer within = fetch(server.url("/chain/5"));
    EXPECT_TRUE(within.ok) << within.error;
    EXPECT_EQ(within.body, "end of chain");
    EXPECT_EQ(within.finalUrl, server.url("/chain/0"));

    const WebAnswer beyond = fetch(server.url("/chain/6"));
    EXPECT_FALSE(beyond.ok);
    EXPECT_EQ(beyond.error, "more than 5 redirects");
}

TEST_F(CurlWebRequestsTest, ARedirectToAPlainRemoteOrOtherSchemeAddressIsRefused) {
    // The first address is on this machine and is allowed, so the refusal must come from checking
    // the redirect's target as well. The error names that target, not the address first asked for.
    for (const std::string to : {"http://example.invalid/x", "file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        const WebAnswer a = fetch(server.url("/redirect?to=" + to));
        EXPECT_FALSE(a.ok) << to;
        EXPECT_NE(a.error.find("refused " + to), std::string::npos) << a.error;
    }
}

TEST_F(CurlWebRequestsTest, OnlyHttpsOrLoopbackHttpIsFetched) {
    struct Case {
        std::string url;
        bool fetchable;
    };
    const Case cases[] = {
        {"https://messages.example.invalid/exec", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.12.0.1/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://messages.example.invalid/x", false},
        {"http://127.0.0.1.example.invalid/x", false},
        {"http://10.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"smb://host/share", false},
        {"not an address", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(engine::CurlWebRequests::isFetchableAddress(c.url, why), c.fetchable) << c.url << ": " << why;
    }
    // The same rule holds for a real request, and the refusal arrives through the callback like
    // any other answer.
    const WebAnswer a = fetch("http://messages.example.invalid/x");
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.error, "refused http://messages.example.invalid/x: plain http is allowed only to this machine");
}

TEST_F(CurlWebRequestsTest, AnAnswerOverTheCapOfItsKindIsAnError) {
    struct Case {
        WebRequestKind kind;
        std::size_t cap;
        std::string capText;
    };
    for (const Case& c : {Case{WebRequestKind::Message, 64 * 1024, "64 KB"},
                          Case{WebRequestKind::GamesList, 256 * 1024, "256 KB"},
                          Case{WebRequestKind::Image, 2 * 1024 * 1024, "2048 KB"}}) {
        // The cap itself is still allowed: for a message 65536 bytes pass and 65537 fail. A failed
        // answer carries no part of the body, so a caller can't take a cut one for whole.
        const WebAnswer at = fetch(server.url("/huge?bytes=" + std::to_string(c.cap)), c.kind);
        EXPECT_TRUE(at.ok) << c.capText << ": " << at.error;
        EXPECT_EQ(at.body.size(), c.cap);
        const WebAnswer over = fetch(server.url("/huge?bytes=" + std::to_string(c.cap + 1)), c.kind);
        EXPECT_FALSE(over.ok);
        EXPECT_TRUE(over.body.empty());
        EXPECT_EQ(over.error, "the answer is larger than " + c.capText);
    }
    // A body with its length announced is refused as well.
    server.answer("/big", {200, std::string(64 * 1024 + 1, 'y')});
    EXPECT_EQ(fetch(server.url("/big")).error, "the answer is larger than 64 KB");
}

// The message kind's limits with a total timeout of 400 ms.
engine::WebRequestLimits quickLimits(WebRequestKind kind) {
    engine::WebRequestLimits limits = engine::WebRequestLimits::of(kind);
    limits.totalTimeoutMs = 400;
    return limits;
}

TEST_F(CurlWebRequestsTest, AServerThatNeverAnswersEndsInTheTotalTimeout) {
    // The limits come from a function the service is given, so the test can shorten the wait
    // without touching the real values.
    engine::CurlWebRequests quick(context->dispatcherHandle(), &quickLimits);
    std::optional<WebAnswer> got;
    const auto start = std::chrono::steady_clock::now();
    auto handle = quick.get(server.url("/never"), WebRequestKind::Message, [&](const WebAnswer& a) { got = a; });
    quick.waitIdle();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    context->dispatcher().runPending();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    // The first letter is left out so that the text matches with either a capital or a small t.
    EXPECT_NE(got->error.find("imed out"), std::string::npos) << got->error;
    // The lower bound sits a little below the 400 ms limit to allow for timer differences. The
    // upper one leaves room for a slow machine but stays far below the usual 10 seconds, so
    // falling back to the default limits would fail here.
    EXPECT_GE(seconds, 0.35);
    EXPECT_LT(seconds, 3.0);
}

TEST(WebRequestLimitsTest, EachKindHasItsTimeouts) {
    EXPECT_EQ(engine::WebRequestLimits::of(WebRequestKind::Message).totalTimeoutMs, 10000);
    EXPECT_EQ(engine::WebRequestLimits::of(WebRequestKind::GamesList).totalTimeoutMs, 10000);
    EXPECT_EQ(engine::WebRequestLimits::of(WebRequestKind::Image).totalTimeoutMs, 20000);
}

// An HTTPS server on this machine whose certificate no authority signed.
TEST_F(CurlWebRequestsTest, AnHttpsServerWithAnUntrustedCertificateIsRefused) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("septet-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string cert = (folder / "cert.pem").string();
    const std::string key = (folder / "key.pem").string();
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                             "-addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert + " 2>/dev/null";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";
    httplib::SSLServer tls(cert.c_str(), key.c_str());
    tls.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    // The port is bound before the thread starts, so its number is known and the thread only has
    // to listen.
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const WebAnswer a = fetch("https://127.0.0.1:" + std::to_string(port) + "/");
    tls.stop();
    // Joining has to happen before the thread object goes out of scope, since destroying a
    // joinable thread ends the whole program.
    thread.join();
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(a.body.empty());
    EXPECT_NE(a.error.find("certificate"), std::string::npos) << a.error;
}

TEST_F(CurlWebRequestsTest, AClosedPortFailsWithAClearError) {
    // A server is started and stopped just to get a port number on which nothing listens any more.
    TestWebServer gone;
    const std::string url = gone.url("/x");
    gone.stop();
    const WebAnswer a = fetch(url);
    EXPECT_FALSE(a.ok);
    // Status 0 tells a request that got no HTTP answer from one the server turned down.
    EXPECT_EQ(a.status, 0);
    EXPECT_FALSE(a.error.empty());
}

TEST_F(CurlWebRequestsTest, SlowAnswersDoNotHoldBackQuickOnes) {
    server.answer("/quick", {200, "quick"});
    std::vector<std::string> order;
    // The slow request goes first, so the quick one would have to wait for it if requests were
    // handled one after another. Both handles stay alive to the end of the test, or their answers
    // would be dropped.
    auto slow = requests.get(server.url("/slow?ms=1500"), WebRequestKind::Message,
                             [&](const WebAnswer& a) { order.push_back(a.body); });
    auto quick = requests.get(server.url("/quick"), WebRequestKind::Message,
                              [&](const WebAnswer& a) { order.push_back(a.body); });
    // The first answer to come home is the quick one, however long a
    // loaded machine takes to bring it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (order.empty() && std::chrono::steady_clock::now() < until) context->dispatcher().runPending();
    // This has to stop the test on a timeout, as front() on an empty vector is undefined.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "quick");
    requests.waitIdle();
    context->dispatcher().runPending();
    EXPECT_EQ(order, (std::vector<std::string>{"quick", "slow"}));
}

TEST_F(CurlWebRequestsTest, AnAbandonedRequestIsNeverHandedOverAndReleasesItsCallback) {
    // The shared pointer serves as a probe: the callback holds a copy, so the count falls back to
    // 1 only when the callback has been destroyed.
    auto owner = std::make_shared<int>(7);
    bool called = false;
    {
        auto handle = requests.get(server.url("/slow?ms=200"), WebRequestKind::Message,
                                   [&called, owner](const WebAnswer&) { called = true; });
        EXPECT_TRUE(handle.pending());
    }
    // Checked before waiting for the transfer, so the captures must be released by dropping the
    // handle and not by the request coming to its end.
    EXPECT_EQ(owner.use_count(), 1) << "the callback's captures go with the handle";
    requests.waitIdle();
    context->dispatcher().runPending();
    EXPECT_FALSE(called);

    // Abandoned after the answer was posted but before it ran.
    server.answer("/now", {200, "now"});
    auto handle = requests.get(server.url("/now"), WebRequestKind::Message, [&](const WebAnswer&) { called = true; });
    requests.waitIdle();
    // By now the transfer is over and its answer is queued, so cancelling must also stop a
    // callback that is only waiting for the dispatcher.
    handle.cancel();
    context->dispatcher().runPending();
    EXPECT_FALSE(called);
}

TEST_F(CurlWebRequestsTest, AServiceDestroyedWithRequestsInFlightStopsAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    {
        // At the end of the block the handles go first and the service after them, with both
        // transfers still under way. Waiting for the slow one would take 5 seconds, well over the
        // 2 allowed below.
        engine::CurlWebRequests local(context->dispatcherHandle());
        auto a = local.get(server.url("/never"), WebRequestKind::Message, [](const WebAnswer&) {});
        auto b = local.get(server.url("/slow?ms=5000"), WebRequestKind::Image, [](const WebAnswer&) {});
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
}

TEST_F(CurlWebRequestsTest, TheContextSettlesOnTheInstalledService) {
    context->setWebRequests(std::make_unique<engine::CurlWebRequests>(context->dispatcherHandle()));
    server.answer("/m", {200, "m"});
    std::string got;
    auto handle = context->webRequests().get(server.url("/m"), WebRequestKind::Message,
                                             [&](const WebAnswer& a) { got = a.body; });
    // One settle covers both steps here: it waits for the service installed in the context and
    // then runs the callback, so no separate waitIdle() is needed.
    context->dispatcher().settle();
    EXPECT_EQ(got, "m");
}

TEST(OfflineWebRequestsTest, EveryRequestFailsOnALaterFrame) {
    engine::ScopedContext context;
    std::optional<WebAnswer> got;
    // No service is installed, so this is the context's default one. It fails each request but
    // keeps to the rule that the callback does not run inside get(), so callers need no special
    // path.
    auto handle = context->webRequests().get("https://x.invalid/", WebRequestKind::Message,
                                             [&](const WebAnswer& a) { got = a; });
    EXPECT_FALSE(got);
    context->dispatcher().settle();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->error, "no web access in this run");
}

TEST(LoopbackHostTest, OnlyThisMachinesNamesAreLoopback) {
    // Case does not matter, and the IPv6 address is accepted with or without the brackets it has
    // in a URL.
    for (const char* host : {"localhost", "LOCALHOST", "127.0.0.1", "127.255.3.9", "::1", "[::1]"})
        EXPECT_TRUE(engine::isLoopbackHost(host)) << host;
    // An IPv4 address needs all four parts and nothing around them, so both 127.0.0 and 1127.0.0.1
    // fail. An empty host is not this machine either.
    for (const char* host : {"", "127.0.0", "127.0.0.1.evil", "1127.0.0.1", "128.0.0.1", "localhost.evil", "0.0.0.0"})
        EXPECT_FALSE(engine::isLoopbackHost(host)) << host;
}

}  // namespace
