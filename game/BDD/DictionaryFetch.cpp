/*
 * Records the state of each dictionary archive under its file name and starts its transfer when
 * the dictionary cannot be opened yet. request() sets the entry to Loading, the transfer's
 * handlers move it to Ready or Failed, and status() combines that entry with a look at what is
 * really there. The handlers find the entry by name through a weak pointer, so an answer that
 * arrives after the book is gone is dropped.
 */
#include "game/BDD/DictionaryFetch.h"

#include <map>
#include <memory>

#include "engine/core/Context.h"
#include "game/BDD/DataBaseAccess.h"

struct DictionaryFetch::Book {
    std::map<std::string, Status, std::less<>> byArchive;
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
    return *created;
}

bool installedInDataFolder(std::string_view lang) {
    // A due reset counts as not installed, because opening the dictionary may then delete the file
    // first.
    return !DataBaseAccess::isDeleteBDD() && engine::ctx().dataFolder().exists(DataBaseAccess::getDBName(lang));
}

}  // namespace

bool DictionaryFetch::isReady(std::string_view lang) {
    return engine::ctx().assetFetcher().isHere(DataBaseAccess::getDBNameZip(lang)) || installedInDataFolder(lang);
}

DictionaryFetch::Status DictionaryFetch::status(std::string_view lang) {
    const std::shared_ptr<Book> all = fetchBook();
    const auto found = all->byArchive.find(DataBaseAccess::getDBNameZip(lang));
    // A Ready entry is not taken at its word: isReady() is asked again, and the answer is Missing
    // if neither archive nor dictionary is there.
    if (found != all->byArchive.end() && found->second.phase != Phase::Ready) return found->second;
    if (isReady(lang)) return {};
    return {Phase::Missing, {}, ""};
}

void DictionaryFetch::request(std::string_view lang) {
    if (isReady(lang)) return;
    const std::string archive = DataBaseAccess::getDBNameZip(lang);
    const std::shared_ptr<Book> all = fetchBook();
    // A new entry starts in the default phase Ready, so a first request passes the Loading test
    // below.
    Status& entry = all->byArchive[archive];
    if (entry.phase == Phase::Loading) return;
    // Replaces the error and progress of a failed try. It must come before fetch(), or an answer
    // given during that call would be overwritten with Loading.
    entry = Status{Phase::Loading, {}, ""};
    engine::log().write(engine::LogLevel::Info, "Fetching the dictionary " + archive);
    std::weak_ptr<Book> weak = all;
    engine::AssetFetcher::Handlers handlers;
    handlers.onProgress = [weak, archive](engine::AssetFetcher::Progress progress) {
        // Progress that arrives after the outcome is ignored.
        if (auto held = weak.lock(); held && held->byArchive[archive].phase == Phase::Loading)
            held->byArchive[archive].progress = progress;
    };
    handlers.onDone = [weak, archive](const std::optional<std::string>& error) {
        const std::shared_ptr<Book> held = weak.lock();
        if (!held) return;
        Status& done = held->byArchive[archive];
        if (error) {
            engine::log().write(engine::LogLevel::Error, "Could not fetch the dictionary " + archive + ": " + *error);
            done.phase = Phase::Failed;
            done.error = *error;
        } else {
            engine::log().write(engine::LogLevel::Info, "Fetched the dictionary " + archive);
            done.phase = Phase::Ready;
        }
    };
    engine::ctx().assetFetcher().fetch(archive, std::move(handlers));
}
