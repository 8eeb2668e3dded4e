#pragma once

namespace engine {
class World;
}

// Registers "DialogConsent": the simulated consent service's form, a
// dimmed canvas with the panel "ImageBackground" holding the title
// "TextTitle", the explanation "TextConsent" and the answers
// "Buttons/ButtonAccept" and "Buttons/ButtonDecline", all translated.
void registerDialogConsentTemplate(engine::World& world);
