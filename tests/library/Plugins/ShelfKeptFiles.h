#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/services/KeptFiles.h"

namespace septet_test {

// Files kept apart from the folder, as the page keeps them in its storage;
// a reason set here is what the next call answers.
class ShelfKeptFiles : public engine::KeptFiles {
public:
    std::string bringBack(const std::filesystem::path& file) override {
        ++broughtBack;
        if (!bringBackFailure.empty()) return bringBackFailure;
        if (std::filesystem::exists(file) || !shelf.count(file)) return {};
        std::ofstream(file, std::ios::binary) << shelf[file];
        return {};
    }
    std::string keep(const std::filesystem::path& file) override {
        ++keeps;
        if (!keepFailure.empty()) return keepFailure;
        std::ifstream in(file, std::ios::binary);
        shelf[file] = std::string(std::istreambuf_iterator<char>(in), {});
        return {};
    }

    std::map<std::filesystem::path, std::string> shelf;
    std::string bringBackFailure;
    std::string keepFailure;
    int broughtBack = 0;
    int keeps = 0;
};

}  // namespace septet_test
