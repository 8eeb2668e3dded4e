/*
 * Creates the browser-backed services: the preference store is returned to the caller, while the
 * other four go straight into the current context.
 */
#include "engine/web/BrowserServices.h"

#include "engine/core/Context.h"
#include "engine/web/WebAudioDevice.h"
#include "engine/web/WebBrowser.h"
#include "engine/web/WebClipboard.h"
#include "engine/web/WebKeptFiles.h"
#include "engine/web/WebPreferenceStore.h"

namespace engine {

std::unique_ptr<PreferenceStore> browserPreferenceStore() { return std::make_unique<WebPreferenceStore>(); }

void installBrowserServices() {
    Context& context = ctx();
    context.setClipboard(std::make_unique<WebClipboard>());
    context.setAudioDevice(std::make_unique<WebAudioDevice>());
    // Registered under the interface types Browser and KeptFiles, so code that asks for them need
    // not know the web classes.
    context.provide<Browser>(std::make_shared<WebBrowser>());
    context.provide<KeptFiles>(std::make_shared<WebKeptFiles>());
}

}  // namespace engine
