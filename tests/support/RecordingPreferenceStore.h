#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/MemoryPreferenceStore.h"

namespace septet_test {

// A store in memory that records its writes as a persistent store makes
// them: each change outside a group is one write, and the changes of a
// group are one write when the outermost group ends.
class RecordingPreferenceStore : public engine::MemoryPreferenceStore {
public:
    std::vector<std::set<std::string>> writes;

    void setInt(std::string_view key, int value) override {
        MemoryPreferenceStore::setInt(key, value);
        changed(key);
    }
    void setFloat(std::string_view key, float value) override {
        MemoryPreferenceStore::setFloat(key, value);
        changed(key);
    }
    void setString(std::string_view key, std::string_view value) override {
        MemoryPreferenceStore::setString(key, value);
        changed(key);
    }
    void deleteKey(std::string_view key) override {
        MemoryPreferenceStore::deleteKey(key);
        changed(key);
    }
    void beginGroup() override { ++depth_; }
    void endGroup() override {
        if (--depth_ == 0 && !open_.empty()) {
            writes.push_back(open_);
            open_.clear();
        }
    }

    // The one write that holds key; empty when none or several do.
    std::set<std::string> writeOf(std::string_view key) const {
        std::set<std::string> found;
        int count = 0;
        for (const auto& write : writes) {
            if (write.count(std::string(key))) {
                found = write;
                ++count;
            }
        }
        return count == 1 ? found : std::set<std::string>{};
    }

private:
    void changed(std::string_view key) {
        if (depth_ > 0) {
            open_.insert(std::string(key));
        } else {
            writes.push_back({std::string(key)});
        }
    }
    int depth_ = 0;
    std::set<std::string> open_;
};

}  // namespace septet_test
