/*
 * Gets the web requests from a module's entry function, or an offline implementation when the
 * entry is not found.
 */
#include "app/WebRequestsModule.h"

#include <string>

#include "app/Module.h"
#include "engine/core/Context.h"

std::unique_ptr<engine::WebRequests> WebRequestsModule::load(std::shared_ptr<engine::MainThreadDispatcher> dispatcher) {
    using Entry = engine::WebRequests* (*)(std::shared_ptr<engine::MainThreadDispatcher>*);
    std::string error;
    auto entry = reinterpret_cast<Entry>(Module::entry(fileName, "septet_web_requests", "the web requests", error));
    if (!entry) {
        engine::log().write(engine::LogLevel::Warning, error + "; playing offline");
        return std::make_unique<engine::OfflineWebRequests>();
    }
    // The entry gets the address of this local shared_ptr; the unique_ptr takes ownership of the
    // returned object.
    return std::unique_ptr<engine::WebRequests>(entry(&dispatcher));
}
