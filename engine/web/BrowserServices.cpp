#include "engine/web/BrowserServices.h"

#include "engine/services/MemoryPreferenceStore.h"

namespace engine {

// For now the page keeps its preferences in memory only: a reload starts
// afresh. The durable store on the browser's storage comes in its place.
std::unique_ptr<PreferenceStore> browserPreferenceStore() { return std::make_unique<MemoryPreferenceStore>(); }

// Nothing yet: the page plays with the engine's defaults.
void installBrowserServices() {}

}  // namespace engine
