/*
 * Passes the component's start on to the listeners bound before it.
 */
#include "game/Screens/ScreenSetUp.h"

void ScreenSetUp::onStart() { onStartScreen_.invoke(); }
