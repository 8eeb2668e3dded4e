#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/DisplayList.h"

namespace engine {

// The pictures the page draws, decoded by the browser: every PNG of the
// asset folder once at start (the first frame waits for those it draws),
// and the pictures made while the game runs (the context's picture shelf)
// when first drawn. The page keeps them under a key that draw calls name.
class CanvasPictures {
public:
    // Starts decoding every .png in the folder; the frame loop is woken
    // when they are in. The page starts it before the game is set up, so
    // that the browser decodes meanwhile.
    static void preload(const std::filesystem::path& folder);
    // True once every preloaded picture is decoded or failed.
    bool settled() const;
    // True when no picture the list draws is still decoding.
    bool decoded(const DisplayList& list) const;
    // The page's key of a named picture, or "" when there is none (a
    // missing picture is drawn as its plain rectangle).
    const std::string& key(std::string_view name);

private:
    std::map<std::string, std::string, std::less<>> keys_;
    std::set<std::string, std::less<>> shelved_;
};

}  // namespace engine
