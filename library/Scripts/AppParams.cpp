#include "library/Scripts/AppParams.h"

// Every value is defined in the class; this unit only makes sure the header
// compiles on its own.
