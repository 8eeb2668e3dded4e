/*
 * Sets the limits for each kind of request, carries a request from start to answer or
 * cancellation, and supplies a service that answers every request with an error. A handle and the
 * queued answer share one State. Whichever of finish() and cancel() comes first sets its finished
 * flag, and the other then leaves the callback alone.
 */
#include "engine/services/WebRequests.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Context.h"
#include "engine/text/TextEdits.h"

namespace engine {

WebRequestLimits WebRequestLimits::of(WebRequestKind kind) {
    switch (kind) {
        case WebRequestKind::Message:
            return {64 * 1024, 5000, 10000, 5};
        case WebRequestKind::Image:
            return {2 * 1024 * 1024, 5000, 20000, 5};
        case WebRequestKind::GamesList:
            return {256 * 1024, 5000, 10000, 5};
    }
    return {};
}

WebRequestHandle& WebRequestHandle::operator=(WebRequestHandle&& other) noexcept {
    if (this != &other) {
        // The request held until now is abandoned first, so its callback never runs once the
        // handle has taken over another.
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool WebRequestHandle::pending() const { return state_ && !state_->finished; }

void WebRequestHandle::cancel() {
    if (!state_) return;
    if (!state_->finished) {
        state_->finished = true;
        state_->done = nullptr;
        if (auto tell = std::move(state_->onCancel)) tell();
    }
    state_.reset();
}

void WebRequestHandle::State::finish(const WebAnswer& answer) {
    if (finished) return;
    // Set before the callback runs: if that drops the handle, cancel() sees a finished request and
    // only releases the state.
    finished = true;
    onCancel = nullptr;
    // Moved out first: the callback may drop the handle that owns this.
    auto callback = std::move(done);
    if (callback) callback(answer);
}

WebRequestHandle OfflineWebRequests::get(const std::string& url, WebRequestKind, Done done) {
    auto state = std::make_shared<WebRequestHandle::State>();
    state->done = std::move(done);
    WebAnswer answer;
    answer.error = "no web access in this run";
    answer.finalUrl = url;
    // The queued job holds the state too, so it outlives a dropped handle.
    ctx().dispatcher().post([state, answer] { state->finish(answer); });
    return WebRequestHandle(state);
}

bool isLoopbackHost(const std::string& host) {
    const std::string h = asciiLower(host);
    if (h == "localhost" || h == "::1" || h == "[::1]") return true;
    // A dotted IPv4 address in 127.0.0.0/8, four decimal parts.
    if (h.rfind("127.", 0) != 0) return false;
    int parts = 0;
    std::size_t digits = 0;
    for (char c : h) {
        if (c == '.') {
            if (digits == 0 || digits > 3) return false;
            ++parts;
            digits = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else {
            return false;
        }
    }
    return parts == 3 && digits > 0 && digits <= 3;
}

}  // namespace engine
