#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The "How to play" card: the rules in three lines and a picture of the
// board. The side menu opens it; the menu of a first start makes it due,
// and the next board shown opens it by itself, once.
class HowToPlay : public engine::Component {
public:
    engine::Ref<engine::Object> body;
    // On the menu: a first start makes the card due. On the board: a due
    // card opens.
    enum class Where { Menu, Board } where = Where::Menu;

    inline static const std::string dueKey = "howToPlayDue";

protected:
    void onCreate() override;
};
