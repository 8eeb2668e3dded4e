#pragma once

namespace engine {
class World;
}

// Registers "DialogSignIn", the local game service's sign-in question: a
// panel "ImageBackground" with the translated question "TextQuestion"
// (tag "sign_in_question") and the buttons "Buttons/ButtonYes" and
// "Buttons/ButtonNo".
void registerDialogSignInTemplate(engine::World& world);
