/*
 * Fetches single files over HTTP into the wasm page's memory file system and tells the callers how
 * it went. fetch() registers a transfer under a fresh id and starts a script, which streams the
 * response, writes the bytes to a .part file and answers by that id through the extern "C"
 * functions. septetAssetStored renames the file into place; it and septetAssetFailed both end in
 * finishTransfer, which removes the entry and posts the handlers to the dispatcher. The entry must
 * be in the shared map before the script starts, since an answer is matched by its id alone.
 */
#include "engine/web/WebAssetFetcher.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/Context.h"
#include "engine/services/Resources.h"

namespace {

using engine::AssetFetcher;

struct WebTransfer {
    // Only compared with this, never dereferenced: it keeps fetchers that share the map to their
    // own transfers.
    const engine::WebAssetFetcher* owner = nullptr;
    std::string name;
    std::filesystem::path path;
    std::vector<AssetFetcher::Handlers> handlers;
};

// The transfers in flight by id. The wasm page has one thread: the main
// thread both starts transfers and receives the script's answers.
std::map<int, WebTransfer>& transfers() {
    static std::map<int, WebTransfer> all;
    return all;
}
// Ids only count up, so a late answer to an erased transfer cannot reach a newer one.
int nextTransferId = 1;

void postToMainThread(std::function<void()> work) {
    // Without an engine context the work is dropped, and the handlers in it do not run.
    if (engine::hasContext()) engine::ctx().dispatcher().post(std::move(work));
}

// Where the script writes a transfer's bytes: beside the file's place, so
// that a Resources lookup never reads half of it.
std::filesystem::path partOf(const std::filesystem::path& path) { return path.string() + ".part"; }

void finishTransfer(int id, const std::optional<std::string>& error) {
    auto found = transfers().find(id);
    if (found == transfers().end()) return;
    // The entry is gone before the handlers run, so one that fetches the same name again starts a
    // new transfer instead of joining this finished one.
    std::vector<AssetFetcher::Handlers> handlers = std::move(found->second.handlers);
    transfers().erase(found);
    postToMainThread([handlers = std::move(handlers), error] {
        for (const AssetFetcher::Handlers& h : handlers)
            if (h.onDone) h.onDone(error);
    });
}


}  // namespace

// The transfer itself, in the page's script: fetch() read as a stream,
// its progress and its end handed back through the functions below. The
// bytes go straight into the memory file system's file, which takes the
// script's buffer as its own: the archive is never copied into the
// module's heap, which would grow by its size and never shrink.
// clang-format off
EM_JS(void, septet_fetch_asset, (int id, const char* address, const char* partPath), {
    const url = UTF8ToString(address);
    const part = UTF8ToString(partPath);
    const fail = (text) => {
        const bytes = new TextEncoder().encode(text);
        const buffer = _septetAssetBuffer(bytes.length);
        HEAPU8.set(bytes, buffer);
        _septetAssetFailed(id, buffer, bytes.length);
    };
    if (typeof fetch !== 'function') {
        fail('this page has no fetch()');
        return;
    }
    (async () => {
        let response;
        try {
            response = await fetch(url);
        } catch (e) {
            fail('the network is unreachable (' + e + ') for ' + url);
            return;
        }
        if (!response.ok) {
            // fetch() resolves for a 404 or a 500 too; without this check the error page would be
            // stored as the asset.
            fail('HTTP ' + response.status + ' ' + response.statusText + ' for ' + url);
            return;
        }
        try {
            // A missing header gives null, which becomes 0; the total reported then simply equals
            // the bytes received so far.
            const total = Number(response.headers.get('Content-Length')) || 0;
            const chunks = [];
            let received = 0;
            if (response.body && response.body.getReader) {
                const reader = response.body.getReader();
                for (;;) {
                    const part = await reader.read();
                    if (part.done) break;
                    chunks.push(part.value);
                    received += part.value.length;
                    // The total is never reported below what has arrived: a header of 1000 with
                    // 1200 bytes read gives 1200 of 1200.
                    _septetAssetProgress(id, received, Math.max(total, received));
                }
            } else {
                const whole = new Uint8Array(await response.arrayBuffer());
                chunks.push(whole);
                received = whole.length;
                _septetAssetProgress(id, received, received);
            }
            // A single chunk is used as it is, without a copy. Several are laid end to end: chunks
            // of 3 and 5 bytes make an array of 8, filled at 0 and at 3. No chunk at all makes an
            // empty file.
            let whole = chunks.length === 1 ? chunks[0] : new Uint8Array(received);
            if (chunks.length > 1) {
                let at = 0;
                for (const chunk of chunks) {
                    whole.set(chunk, at);
                    at += chunk.length;
                }
            }
            // Lets go of the separate chunks before the write, so that they need not stay in
            // memory beside the joined array.
            chunks.length = 0;
            try {
                FS.writeFile(part, whole, { canOwn: true });
            } catch (e) {
                fail('cannot write ' + part + ' (' + e + ')');
                return;
            }
            whole = null;
            _septetAssetStored(id);
        } catch (e) {
            fail('the transfer of ' + url + ' broke off (' + e + ')');
        }
    })();
});
// clang-format on

namespace engine {

WebAssetFetcher::WebAssetFetcher(std::filesystem::path assetFolder, std::string remoteFolder)
    : assetFolder_(std::move(assetFolder)), remoteFolder_(std::move(remoteFolder)) {
    // "dictionaries" becomes "dictionaries/", as address() joins folder and name without a
    // separator. An empty folder stays empty, which leaves the name relative to the page.
    if (!remoteFolder_.empty() && remoteFolder_.back() != '/') remoteFolder_ += '/';
}

WebAssetFetcher::~WebAssetFetcher() {
    // Answers that still come find no transfer and are dropped.
    for (auto it = transfers().begin(); it != transfers().end();)
        it = it->second.owner == this ? transfers().erase(it) : std::next(it);
}

bool WebAssetFetcher::isHere(std::string_view fileName) const {
    std::error_code error;
    // The name is checked before it is joined to the folder, and the error code turns a failed
    // lookup into false instead of an exception.
    return isSafeRelativeName(fileName) && std::filesystem::is_regular_file(assetFolder_ / fileName, error);
}

std::string WebAssetFetcher::address(const std::string& remoteFolder, std::string_view fileName,
                                     std::string_view revision) {
    std::string out = remoteFolder + std::string(fileName);
    // all_of is true for an empty revision, hence the separate test below. A revision such as
    // "a&b" is left out whole rather than escaped, and the plain address is used.
    const bool plain = std::all_of(revision.begin(), revision.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    });
    if (!revision.empty() && plain) out += "?v=" + std::string(revision);
    return out;
}

void WebAssetFetcher::fetch(std::string_view fileName, std::string_view revision, Handlers handlers) {
    if (!isSafeRelativeName(fileName)) {
        // The refusal goes through the dispatcher like every other result, so onDone is not called
        // from inside fetch().
        postToMainThread([done = std::move(handlers.onDone), name = std::string(fileName)] {
            if (done) done("refused to fetch the asset name \"" + name + "\"");
        });
        return;
    }
    // Joining goes by name alone: the revision of the running transfer is the one that arrives,
    // and the later caller sees progress from here on.
    for (auto& [id, transfer] : transfers()) {
        if (transfer.owner == this && transfer.name == fileName) {
            transfer.handlers.push_back(std::move(handlers));
            return;
        }
    }
    const int id = nextTransferId++;
    WebTransfer& transfer = transfers()[id];
    transfer.owner = this;
    transfer.name = std::string(fileName);
    transfer.path = assetFolder_ / fileName;
    transfer.handlers.push_back(std::move(handlers));
    std::error_code error;
    const std::filesystem::path folder = transfer.path.parent_path();
    std::filesystem::create_directories(folder, error);
    if (error) return finishTransfer(id, "cannot make the folder " + folder.string() + ": " + error.message());
    // The script can fail from inside this call, when the page has no fetch(), and that erases the
    // entry: do not use transfer after it. The two temporary strings live until the call returns,
    // and the script decodes both before its first await.
    septet_fetch_asset(id, address(remoteFolder_, transfer.name, revision).c_str(), partOf(transfer.path).c_str());
}

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void* septetAssetBuffer(double size) {
    // At least one byte, since malloc(0) may return null.
    return std::malloc(size > 0 ? static_cast<std::size_t>(size) : 1);
}

EMSCRIPTEN_KEEPALIVE void septetAssetProgress(int id, double received, double total) {
    auto found = transfers().find(id);
    if (found == transfers().end()) return;
    const AssetFetcher::Progress progress{static_cast<std::uint64_t>(received), static_cast<std::uint64_t>(total)};
    for (const AssetFetcher::Handlers& h : found->second.handlers) {
        if (h.onProgress) postToMainThread([report = h.onProgress, progress] { report(progress); });
    }
}

EMSCRIPTEN_KEEPALIVE void septetAssetStored(int id) {
    auto found = transfers().find(id);
    if (found == transfers().end()) return;
    // A reference into the map's entry, which finishTransfer erases; the error text is therefore
    // built from it before that call.
    const std::filesystem::path& path = found->second.path;
    std::error_code error;
    std::filesystem::rename(partOf(path), path, error);
    finishTransfer(id, error ? std::optional<std::string>("cannot move " + partOf(path).string() + " to " + path.string() +
                                                          ": " + error.message())
                             : std::nullopt);
}

EMSCRIPTEN_KEEPALIVE void septetAssetFailed(int id, void* message, double size) {
    // Takes the buffer over first, so that it is freed even when the id is no longer known.
    std::unique_ptr<void, decltype(&std::free)> owned(message, &std::free);
    // The script writes no terminating zero, so the length has to come from size.
    std::string text(static_cast<const char*>(message), static_cast<std::size_t>(size));
    finishTransfer(id, text.empty() ? "the transfer failed" : text);
}
}
