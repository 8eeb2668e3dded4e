#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class KeptFiles;
}

namespace SQLite {
class Database;
}

// What the local game service keeps on this device, in one SQLite file of
// the data folder: whether the player has accepted sign-in, the best score
// of each leaderboard and the progress of each achievement. Safe to use
// from several threads. The file is opened on first use; a file that
// cannot be used makes every call fail (false or empty), with the reason
// kept for takeFailures().
//
// Where the platform keeps files across sessions apart from the data
// folder (the page's folder is in memory), the file is brought back before
// it is opened and kept after each committed change, before the call
// returns; a keep that fails leaves the change in this session only and
// says so through takeFailures().
class LocalGameServiceStore {
public:
    explicit LocalGameServiceStore(std::filesystem::path file, std::shared_ptr<engine::KeptFiles> kept = nullptr);
    ~LocalGameServiceStore();
    LocalGameServiceStore(const LocalGameServiceStore&) = delete;
    LocalGameServiceStore& operator=(const LocalGameServiceStore&) = delete;

    bool isPlayerRemembered();
    bool rememberPlayer();
    // Keeps the higher of the stored and the new score.
    bool submitScore(const std::string& leaderboardId, std::int64_t score);
    // Keeps the higher progress, within 0..100 per cent.
    bool setProgress(const std::string& achievementId, double percent);
    std::map<std::string, std::int64_t> bestScores();
    std::map<std::string, double> progress();

    // Failures since the last call, oldest first, to be logged by the
    // caller on its own thread.
    std::vector<std::string> takeFailures();

private:
    enum class Step { Reads, Writes };
    // Runs the step on the open database under the lock; false, with the
    // failure kept, when the file cannot be used or the step throws. A
    // step that writes is kept once it has committed.
    bool withDatabase(const std::string& what, Step kind, const std::function<void(SQLite::Database&)>& step);
    SQLite::Database* openDatabase();
    void keep(const std::string& what);

    std::filesystem::path file_;
    std::shared_ptr<engine::KeptFiles> kept_;
    std::mutex mutex_;
    std::unique_ptr<SQLite::Database> db_;
    bool openFailed_ = false;
    std::vector<std::string> failures_;
};
