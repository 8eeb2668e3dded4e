// The entry point of the web-requests module, septet-net.so.

#include "engine/net/CurlWebRequests.h"

extern "C" __attribute__((visibility("default"))) engine::WebRequests* septet_web_requests(
    std::shared_ptr<engine::MainThreadDispatcher>* dispatcher) {
    return new engine::CurlWebRequests(*dispatcher, engine::CurlWebRequests::limitsFromEnvironment());
}
