#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// A label composed of the translations of several tags, such as "Level
// completed" from "level" and "completed". The first part keeps the case of
// its translation and the later ones are lower case, unless the whole label
// is upper case. Filled each time the object is shown.
class TextScriptNew : public engine::Component {
public:
    std::vector<std::string> tagsName;
    bool mayusculas = false;
    // One blank after every part.
    bool espacios = true;

    void setLenguage();

protected:
    void onEnable() override;
};
