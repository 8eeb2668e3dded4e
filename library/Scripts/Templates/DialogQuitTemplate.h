#pragma once

namespace engine {
class World;
}

// Registers "DialogQuit", the question the desktop asks before the back
// key quits the game: a panel "ImageBackground" with the translated
// question "TextQuestion" (tag "quit_question") and the buttons
// "Buttons/ButtonYes" and "Buttons/ButtonNo".
void registerDialogQuitTemplate(engine::World& world);
