#pragma once

#include <memory>

#include "engine/services/MainThreadDispatcher.h"
#include "engine/services/WebRequests.h"

// The web requests on libcurl, in the module septet-net.so: loaded by the
// runs that fetch (the game, its scripted runs), never by the command-line
// tools. Without the module the run goes on offline, with a warning.
namespace WebRequestsModule {
inline constexpr const char* fileName = "septet-net.so";

std::unique_ptr<engine::WebRequests> load(std::shared_ptr<engine::MainThreadDispatcher> dispatcher);
}  // namespace WebRequestsModule
