#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/TempFolder.h"

// A temporary folder for the small word lists and hunspell dictionaries a
// content-tool test writes.
class ToolFixture : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = root_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // A hunspell dictionary NAME.aff / NAME.dic whose only rule is the
    // suffix flag S (+s), with the given .dic entries.
    std::pair<std::filesystem::path, std::filesystem::path> hunspell(const std::string& name,
                                                                     const std::vector<std::string>& entries) {
        std::string dic = std::to_string(entries.size()) + "\n";
        for (const std::string& entry : entries) dic += entry + "\n";
        return {write(name + ".aff", "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n"), write(name + ".dic", dic)};
    }

    const std::filesystem::path& root() const { return root_; }

private:
    septet_test::TempFolder temp_;
    const std::filesystem::path root_ = temp_.path();
};
