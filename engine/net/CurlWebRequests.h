#pragma once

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
    explicit CurlWebRequests(std::shared_ptr<MainThreadDispatcher> dispatcher);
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
