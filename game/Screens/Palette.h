#pragma once

// The game's colours, shared by every screen: the library's palette.
#include "library/Scripts/Palette.h"
