#pragma once

namespace engine {
class World;
}

// Registers the toast template "CanvasToast": a full-screen canvas with a
// dark rounded panel "Toast" near the bottom and its label "TextToast".
// The canvas and the panel carry the tag "Toast", so removing the tagged
// objects removes the whole toast.
void registerCanvasToastTemplate(engine::World& world);
