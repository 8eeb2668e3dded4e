/*
 * Brings a language's dictionary archive in through the asset fetcher and unpacks it into the data
 * folder a slice at a time, so that frames go on meanwhile. A request marks the archive Loading;
 * when the transfer ends well, the same entry turns to Installing, and a slice reposts itself on
 * the dispatcher until the unpacker is done. The context owns the one Book holding these entries,
 * while callbacks keep only weak pointers, so an answer that outlives its context does nothing.
 * Readiness is worked out from the files at each question, not remembered in the Book.
 */
#include "game/BDD/DictionaryFetch.h"

#include <chrono>
#include <map>
#include <memory>

#include "engine/core/Context.h"
#include "game/BDD/DataBaseAccess.h"
#include "game/BDD/ZipEntryUnpacker.h"

// Both maps are keyed by the archive's name, such as "EN.zip". An archive is in unpacking only
// between startUnpacking and its last slice. Once settled is set it stays set, and later slices
// get an hour instead of a few milliseconds.
struct DictionaryFetch::Book {
    std::map<std::string, Status, std::less<>> byArchive;
    std::map<std::string, std::unique_ptr<ZipEntryUnpacker>, std::less<>> unpacking;
    bool settled = false;
};

namespace {

// Held by the context as a service, so that each context (each test)
// starts with no fetch; the transfers' answers reach it weakly.
std::shared_ptr<DictionaryFetch::Book> fetchBook() {
    using Holder = std::shared_ptr<DictionaryFetch::Book>;
    engine::Context& context = engine::ctx();
    if (Holder* held = context.service<Holder>()) return *held;
    auto created = std::make_shared<Holder>(std::make_shared<DictionaryFetch::Book>());
    context.provide<Holder>(created);
    // A context that settles its services (a scripted run) unpacks an
    // archive whole, so that the machine's speed never decides the frame
    // the dictionary comes in.
    context.dispatcher().addSettler([weak = std::weak_ptr<DictionaryFetch::Book>(*created)] {
        if (const std::shared_ptr<DictionaryFetch::Book> held = weak.lock()) {
            held->settled = true;
            // The unpackers are finished here but left in the map: the slice already posted for
            // each one takes its result, logs it and resets the status.
            for (auto& [archive, unpacker] : held->unpacking) {
                while (!unpacker->step(std::chrono::hours(1))) {
                }
            }
        }
    });
    return *created;
}

// While the reset check is pending, an existing file counts as absent, since the next
// getConnection2 may delete it.
bool installedInDataFolder(std::string_view lang) {
    return !DataBaseAccess::isDeleteBDD() && engine::ctx().dataFolder().exists(DataBaseAccess::getDBName(lang));
}

bool installing(std::string_view lang) {
    const std::shared_ptr<DictionaryFetch::Book> all = fetchBook();
    // Looked up with find, so that merely asking adds no entry to the Book.
    const auto found = all->byArchive.find(DataBaseAccess::getDBNameZip(lang));
    return found != all->byArchive.end() && found->second.phase == DictionaryFetch::Phase::Installing;
}

// One slice of the archive's unpacking, then the next on the next frame.
void unpackSlice(const std::weak_ptr<DictionaryFetch::Book>& weak, const std::string& archive) {
    const std::shared_ptr<DictionaryFetch::Book> held = weak.lock();
    if (!held) return;
    const auto found = held->unpacking.find(archive);
    if (found == held->unpacking.end()) return;
    ZipEntryUnpacker& unpacker = *found->second;
    // This reference stays good to the end of the function: the erase below is on the other map,
    // and map entries don't move.
    DictionaryFetch::Status& status = held->byArchive[archive];
    const auto slice = held->settled ? std::chrono::steady_clock::duration(std::chrono::hours(1))
                                     : std::chrono::milliseconds(DictionaryFetch::sliceMilliseconds);
    if (!unpacker.step(slice)) {
        status.progress = {unpacker.written(), unpacker.size()};
        engine::Context& context = engine::ctx();
        context.dispatcher().post([weak, archive] { unpackSlice(weak, archive); });
        context.requestFrame();
        return;
    }
    // Taken before the erase, which destroys the unpacker.
    const ZipExtractor::Result result = unpacker.result();
    held->unpacking.erase(found);
    if (result.ok()) {
        engine::log().write(engine::LogLevel::Info, "Installed the dictionary from " + archive);
    } else {
        engine::log().write(engine::LogLevel::Error, "Extracting " + archive + ": " + result.error);
    }
    // Success and failure both end the Installing phase; from here status() goes by what isReady
    // finds.
    status = DictionaryFetch::Status{};
}

// Starts unpacking a fetched archive, after the reset check that would
// otherwise remove what it unpacks.
void startUnpacking(const std::shared_ptr<DictionaryFetch::Book>& all, const std::string& archive,
                    const std::string& lang) {
    // Where preferences are being saved, this also marks the reset as done, which lets
    // installedInDataFolder count the new file.
    DataBaseAccess::deleteDB(lang);
    const engine::Resources& resources = engine::ctx().resources();
    const engine::DataFolder& folder = engine::ctx().dataFolder();
    const std::string dbName = DataBaseAccess::getDBName(lang);
    std::unique_ptr<ZipEntryUnpacker> unpacker;
    if (const std::optional<std::filesystem::path> packed = resources.packedPath(archive)) {
        unpacker = ZipEntryUnpacker::fromFile(*packed, dbName, folder, DataBaseAccess::maxDictionaryBytes);
    } else if (std::optional<std::string> bytes = resources.loadBytes(archive)) {
        unpacker = ZipEntryUnpacker::fromBytes(std::move(*bytes), archive, dbName, folder,
                                               DataBaseAccess::maxDictionaryBytes);
    } else {
        all->byArchive[archive] = DictionaryFetch::Status{};
        return;
    }
    // The size is read before the pointer is moved away, and both entries stand before the first
    // slice, which may finish the work and clear them at once.
    all->byArchive[archive] = DictionaryFetch::Status{DictionaryFetch::Phase::Installing, {0, unpacker->size()}, ""};
    all->unpacking[archive] = std::move(unpacker);
    unpackSlice(all, archive);
}

}  // namespace

bool DictionaryFetch::isReady(std::string_view lang) {
    // The fetched archive is already here during unpacking, so without this test the dictionary
    // would look ready, and a query could start a whole extraction of its own.
    if (installing(lang)) return false;
    return engine::ctx().assetFetcher().isHere(DataBaseAccess::getDBNameZip(lang)) || installedInDataFolder(lang);
}

DictionaryFetch::Status DictionaryFetch::status(std::string_view lang) {
    const std::shared_ptr<Book> all = fetchBook();
    const auto found = all->byArchive.find(DataBaseAccess::getDBNameZip(lang));
    // Loading, Installing and Failed are answered as recorded. A Ready entry proves nothing, as
    // the file may have been discarded since, so the files are asked again.
    if (found != all->byArchive.end() && found->second.phase != Phase::Ready) return found->second;
    if (isReady(lang)) return {};
    return {Phase::Missing, {}, ""};
}

void DictionaryFetch::request(std::string_view lang) {
    if (isReady(lang)) return;
    const std::string archive = DataBaseAccess::getDBNameZip(lang);
    const std::shared_ptr<Book> all = fetchBook();
    Status& entry = all->byArchive[archive];
    // A second request during a transfer or an unpacking changes nothing; after a failure it
    // starts over, and the new status drops the old error.
    if (entry.phase == Phase::Loading || entry.phase == Phase::Installing) return;
    entry = Status{Phase::Loading, {}, ""};
    engine::log().write(engine::LogLevel::Info, "Fetching the dictionary " + archive);
    std::weak_ptr<Book> weak = all;
    engine::AssetFetcher::Handlers handlers;
    handlers.onProgress = [weak, archive](engine::AssetFetcher::Progress progress) {
        // Progress that arrives after the phase has moved on is ignored, so it can't overwrite the
        // unpacking's own figures.
        if (auto held = weak.lock(); held && held->byArchive[archive].phase == Phase::Loading)
            held->byArchive[archive].progress = progress;
    };
    // The language is copied into the handler, because the caller's view may be gone when the
    // transfer ends.
    handlers.onDone = [weak, archive, lang = std::string(lang)](const std::optional<std::string>& error) {
        const std::shared_ptr<Book> held = weak.lock();
        if (!held) return;
        Status& done = held->byArchive[archive];
        if (error) {
            engine::log().write(engine::LogLevel::Error, "Could not fetch the dictionary " + archive + ": " + *error);
            done.phase = Phase::Failed;
            done.error = *error;
        } else {
            engine::log().write(engine::LogLevel::Info, "Fetched the dictionary " + archive);
            // A dictionary installed while the archive was on its way is kept and nothing is
            // unpacked, unless a reset is pending.
            if (engine::ctx().dataFolder().exists(DataBaseAccess::getDBName(lang)) && !DataBaseAccess::isDeleteBDD()) {
                done = Status{};
            } else {
                startUnpacking(held, archive, lang);
            }
        }
    };
    // The archive of the shipped version, never a copy of an older one that
    // a cache kept.
    engine::ctx().assetFetcher().fetch(archive, DataBaseAccess::shippedVersion(lang), std::move(handlers));
}
