/*
 * Fetches web addresses by GET on one worker thread that drives a curl multi handle. A request is
 * queued under the mutex and the worker is woken; it takes the queue over, starts the transfers
 * and turns each outcome into an answer for the dispatcher, or starts the same transfer again at a
 * redirect's address. The active list belongs to the worker until the destructor has joined it.
 * Cancelling only sets a flag and wakes the worker, which does the removal.
 */
#include "engine/net/CurlWebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
// How long the worker sleeps with nothing in flight; curl_multi_wakeup
// ends the wait at once.
constexpr int idleWaitMs = 3600 * 1000;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request through all its redirects. Curl keeps raw pointers to it and to its error buffer, so
// it lives behind a unique_ptr: its address stays the same from the queue to the active list.
struct Transfer {
    std::string url;
    WebRequestLimits limits;
    int redirects = 0;
    Clock::time_point deadline;
    std::shared_ptr<WebRequestHandle::State> state;
    // Shared with the handle's cancel callback, which may run after the transfer has been freed.
    std::shared_ptr<std::atomic<bool>> cancelled;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // With a limit of 1000 bytes and 900 held, a chunk of 100 is still taken, while one of 101
    // ends the transfer. The flag lets finished() report the size instead of curl's write error.
    if (t.body.size() + n > t.limits.maxBytes) {
        t.tooLarge = true;
        return 0;  // stops the transfer
    }
    t.body.append(data, n);
    return n;
}

std::string sizeText(std::size_t bytes) {
    return bytes % 1024 == 0 ? std::to_string(bytes / 1024) + " KB" : std::to_string(bytes) + " bytes";
}

}  // namespace

struct CurlWebRequests::Core {
    std::shared_ptr<MainThreadDispatcher> dispatcher;
    LimitsOf limitsOf = &WebRequestLimits::of;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::condition_variable idle;
    std::vector<std::unique_ptr<Transfer>> queued;  // under mutex
    std::size_t inFlight = 0;                       // under mutex
    bool stopping = false;                          // under mutex
    std::list<std::unique_ptr<Transfer>> active;    // worker only
    std::thread worker;

    // Curl allows this multi call from other threads. A wake that comes before the worker polls
    // makes that poll return at once, so a request queued after the swap is not left waiting.
    void wake() { curl_multi_wakeup(multi); }
    void run();
    bool start(Transfer& t, WebAnswer& failure);
    void finished(std::list<std::unique_ptr<Transfer>>::iterator it, CURLcode code);
    void hand(Transfer& t, WebAnswer answer);
    void drop(std::list<std::unique_ptr<Transfer>>::iterator it);
    void ended();
};

CurlWebRequests::LimitsOf CurlWebRequests::limitsFromEnvironment() {
    const char* text = std::getenv("SEPTET_WEB_TIMEOUT_MS");
    long most = 0;
    if (text && *text) {
        char* end = nullptr;
        most = std::strtol(text, &end, 10);
        // The whole text must be a positive number: "1500" caps the timeouts at 1500 ms, while
        // "15s", "0" and "-5" leave each kind's own limits.
        if (*end != '\0' || most <= 0) most = 0;
    }
    if (most == 0) return &WebRequestLimits::of;
    return [most](WebRequestKind kind) {
        WebRequestLimits limits = WebRequestLimits::of(kind);
        limits.totalTimeoutMs = std::min(limits.totalTimeoutMs, most);
        limits.connectTimeoutMs = std::min(limits.connectTimeoutMs, most);
        return limits;
    };
}

bool CurlWebRequests::isFetchableAddress(const std::string& url, std::string& why) {
    CURLU* parsed = curl_url();
    if (!parsed) {
        why = "out of memory";
        return false;
    }
    bool ok = false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        why = "not a web address";
    } else if (std::string(scheme) == "https") {
        ok = true;
    } else if (std::string(scheme) == "http") {
        ok = isLoopbackHost(host);
        if (!ok) why = "plain http is allowed only to this machine";
    } else {
        why = std::string("the scheme ") + scheme + " is not fetched";
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return ok;
}

CurlWebRequests::CurlWebRequests(std::shared_ptr<MainThreadDispatcher> dispatcher, LimitsOf limitsOf)
    : core_(std::make_shared<Core>()) {
    initCurlOnce();
    core_->dispatcher = std::move(dispatcher);
    core_->limitsOf = std::move(limitsOf);
    core_->multi = curl_multi_init();
    // Started last, since run() uses the multi handle at once. The raw pointer is enough because
    // the destructor joins the thread before core_ is released.
    core_->worker = std::thread([core = core_.get()] { core->run(); });
}

CurlWebRequests::~CurlWebRequests() {
    {
        std::lock_guard lock(core_->mutex);
        core_->stopping = true;
    }
    core_->wake();
    core_->worker.join();
    // The worker has ended, so this thread may touch the list. Each easy handle leaves the multi
    // handle before its cleanup, and the multi handle goes last. Requests still queued or active
    // get no answer.
    for (auto& t : core_->active) {
        curl_multi_remove_handle(core_->multi, t->easy);
        curl_easy_cleanup(t->easy);
    }
    core_->active.clear();
    curl_multi_cleanup(core_->multi);
}

WebRequestHandle CurlWebRequests::get(const std::string& url, WebRequestKind kind, Done done) {
    auto state = std::make_shared<WebRequestHandle::State>();
    state->done = std::move(done);
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->limits = core_->limitsOf(kind);
    // Set once, so the wait in the queue and every redirect draw on the same total time.
    t->deadline = Clock::now() + std::chrono::milliseconds(t->limits.totalTimeoutMs);
    t->state = state;
    t->cancelled = std::make_shared<std::atomic<bool>>(false);
    state->onCancel = [flag = t->cancelled, weak = std::weak_ptr<Core>(core_)] {
        flag->store(true);
        if (auto core = weak.lock()) core->wake();
    };
    {
        std::lock_guard lock(core_->mutex);
        core_->queued.push_back(std::move(t));
        ++core_->inFlight;
    }
    core_->wake();
    return WebRequestHandle(state);
}

// An answer is posted before its request leaves the count, so on return the answers have been
// posted, but their done callbacks need not have run.
void CurlWebRequests::waitIdle() {
    std::unique_lock lock(core_->mutex);
    core_->idle.wait(lock, [this] { return core_->inFlight == 0; });
}

void CurlWebRequests::Core::run() {
    while (true) {
        std::vector<std::unique_ptr<Transfer>> fresh;
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            // The swap lets transfers start without the lock; drop() must run outside it too,
            // because ended() takes the same mutex.
            fresh.swap(queued);
        }
        for (auto& t : fresh) {
            active.push_back(std::move(t));
            WebAnswer failure;
            if (!start(*active.back(), failure)) {
                hand(*active.back(), failure);
                drop(std::prev(active.end()));
            }
        }
        for (auto it = active.begin(); it != active.end();) {
            auto next = std::next(it);
            if ((*it)->cancelled->load()) drop(it);
            it = next;
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (auto it = active.begin(); it != active.end(); ++it) {
                if ((*it)->easy != msg->easy_handle) continue;
                // This may erase the element and takes the easy handle out of the multi handle,
                // after which msg is no longer valid. So the result goes by value and the search
                // stops here.
                finished(it, msg->data.result);
                break;
            }
        }
        // With transfers in flight it looks at their deadlines four times a
        // second; with none it sleeps until a request, a cancel or the end
        // wakes it.
        curl_multi_poll(multi, nullptr, 0, active.empty() ? idleWaitMs : 250, nullptr);
    }
}

// Sets t up for its current address, at first or after a redirect; the next curl_multi_perform
// moves it on. On false, failure holds the answer, and the transfer is still the caller's to drop.
bool CurlWebRequests::Core::start(Transfer& t, WebAnswer& failure) {
    failure.finalUrl = t.url;
    std::string why;
    if (!isFetchableAddress(t.url, why)) {
        failure.error = "refused " + t.url + ": " + why;
        return false;
    }
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(t.deadline - Clock::now()).count();
    if (remaining <= 0) {
        failure.error = "timed out after " + std::to_string(t.limits.totalTimeoutMs) + " ms";
        return false;
    }
    if (!t.easy) t.easy = curl_easy_init();
    if (!t.easy) {
        failure.error = "cannot start a transfer";
        return false;
    }
    CURL* e = t.easy;
    curl_easy_reset(e);
    t.body.clear();
    t.tooLarge = false;
    t.error[0] = '\0';
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects come back to finished(), so that each new address passes isFetchableAddress()
    // before it is fetched.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min<long>(t.limits.connectTimeoutMs, remaining));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limits.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "septet");
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
        failure.error = "cannot start a transfer";
        return false;
    }
    return true;
}

void CurlWebRequests::Core::finished(std::list<std::unique_ptr<Transfer>>::iterator it, CURLcode code) {
    Transfer& t = **it;
    curl_multi_remove_handle(multi, t.easy);
    WebAnswer answer;
    answer.finalUrl = t.url;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &answer.status);
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        answer.error = "the answer is larger than " + sizeText(t.limits.maxBytes);
    } else if (code != CURLE_OK) {
        answer.error = t.error[0] ? t.error : curl_easy_strerror(code);
    } else if (answer.status >= 300 && answer.status < 400) {
        char* location = nullptr;
        // Curl gives the absolute address here, even for a relative Location. With a maximum of 3,
        // the third redirect is followed and the fourth is an error.
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        if (!location) {
            answer.error = "redirect " + std::to_string(answer.status) + " without an address";
        } else if (++t.redirects > t.limits.maxRedirects) {
            answer.error = "more than " + std::to_string(t.limits.maxRedirects) + " redirects";
        } else {
            // Copied now, because location belongs to the easy handle, which start() resets. If
            // the start succeeds, the transfer stays active and counted.
            t.url = location;
            WebAnswer failure;
            if (start(t, failure)) return;
            answer = failure;
        }
    } else if (answer.status < 200 || answer.status >= 300) {
        answer.error = "the server answered " + std::to_string(answer.status);
    } else {
        answer.ok = true;
        answer.body = std::move(t.body);
    }
    hand(t, std::move(answer));
    drop(it);
}

void CurlWebRequests::Core::hand(Transfer& t, WebAnswer answer) {
    if (t.cancelled->load()) return;
    // Captures the state and not the transfer, which the caller drops right after. A cancelled
    // request posts nothing, yet is still counted out by drop().
    dispatcher->post([state = t.state, answer = std::move(answer)] { state->finish(answer); });
}

void CurlWebRequests::Core::drop(std::list<std::unique_ptr<Transfer>>::iterator it) {
    if ((*it)->easy) {
        // Has no effect on a handle that finished() already took out or that was never added.
        curl_multi_remove_handle(multi, (*it)->easy);
        curl_easy_cleanup((*it)->easy);
    }
    active.erase(it);
    ended();
}

void CurlWebRequests::Core::ended() {
    std::lock_guard lock(mutex);
    --inFlight;
    idle.notify_all();
}

}  // namespace engine
