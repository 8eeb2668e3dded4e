#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

// What the local game service keeps on this device, in one SQLite file of
// the data folder: whether the player has accepted sign-in, the best score
// of each leaderboard and the progress of each achievement. Safe to use
// from several threads. The file is opened on first use; a file that
// cannot be used makes every call fail (false or empty), with the reason
// kept for takeFailures().
class LocalGameServiceStore {
public:
    explicit LocalGameServiceStore(std::filesystem::path file);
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
    // Runs the step on the open database under the lock; false, with the
    // failure kept, when the file cannot be used or the step throws.
    bool withDatabase(const std::string& what, const std::function<void(SQLite::Database&)>& step);
    SQLite::Database* openDatabase();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::unique_ptr<SQLite::Database> db_;
    bool openFailed_ = false;
    std::vector<std::string> failures_;
};
