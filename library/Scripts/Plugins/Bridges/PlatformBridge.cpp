/*
 * Picks the bridge for the host on first use and keeps it as a context service, so later calls
 * return the same one.
 */
#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"

#include <memory>

#include "engine/core/Context.h"
#include "library/Scripts/Platform.h"
#include "library/Scripts/Plugins/Bridges/DesktopBridge.h"
#include "library/Scripts/Plugins/Bridges/PlatformBridgeStandIn.h"
#include "library/Scripts/Plugins/Bridges/WebBridge.h"

void PlatformBridge::tellOpenFailed(const std::string& url) const {
    // The address and handler are copied into the task, which runs after this call has returned.
    if (const OpenFailed& handler = openFailed())
        engine::ctx().dispatcher().post([url, handler] { handler(url); });
}

PlatformBridge& PlatformBridge::current() {
    engine::Context& c = engine::ctx();
    if (auto* installed = c.service<PlatformBridge>()) return *installed;
    std::shared_ptr<PlatformBridge> bridge;
    // The browser is tested before the device kind, so a page gets the web bridge whatever
    // Platform reports.
    if (auto* browser = c.service<engine::Browser>())
        bridge = std::make_shared<WebBridge>(*browser);
    else if (Platform::isDesktop())
        bridge = std::make_shared<DesktopBridge>();
    else
        bridge = std::make_shared<PlatformBridgeStandIn>();
    c.provide<PlatformBridge>(bridge);
    return *bridge;
}
