#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/MainThreadDispatcher.h"
#include "engine/services/WebRequests.h"

namespace engine {

// Web requests on libcurl: one worker thread drives every transfer at
// once. HTTPS with certificate checks; plain http only to loopback hosts;
// redirects followed by hand, each address checked, up to the limit of
// the kind; a connect and a total timeout and a size cap per kind.
// Answers are posted to the dispatcher.
class CurlWebRequests : public WebRequests {
public:
    // The limits of each kind; tests hand in shorter timeouts.
    using LimitsOf = std::function<WebRequestLimits(WebRequestKind)>;
    explicit CurlWebRequests(std::shared_ptr<MainThreadDispatcher> dispatcher,
                             LimitsOf limitsOf = &WebRequestLimits::of);

    // The limits of each kind, with every total timeout at most
    // SEPTET_WEB_TIMEOUT_MS when that is set (scripted runs against a
    // server that never answers).
    static LimitsOf limitsFromEnvironment();
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    WebRequestHandle get(const std::string& url, WebRequestKind kind, Done done) override;
    void waitIdle() override;

    // Whether an address may be fetched: https, or http to a loopback
    // host. `why` says why not.
    static bool isFetchableAddress(const std::string& url, std::string& why);

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace engine
