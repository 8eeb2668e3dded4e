/*
 * Answers a fetch by posting onDone without an error; onProgress is not called.
 */
#include "engine/services/AssetFetcher.h"

#include "engine/core/Context.h"

namespace engine {

void PackagedAssets::fetch(std::string_view, std::string_view, Handlers handlers) {
    ctx().dispatcher().post([done = std::move(handlers.onDone)] {
        if (done) done(std::nullopt);
    });
}

}  // namespace engine
