/*
 * Waits `seconds` in a routine, then has the world destroy this component.
 */
#include "library/Scripts/Destroy.h"

#include "engine/core/Context.h"

void Destroy::onStart() { startRoutine(removeLater()); }

engine::Routine Destroy::removeLater() {
    co_await engine::waitSeconds(seconds);
    engine::world().destroy(*this);
}
