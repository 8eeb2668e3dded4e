/*
 * Returns the stored word unchanged, copied into its own string.
 */
#include "game/Scripts/ShownWord.h"

std::string ShownWord::of(std::string_view stored) { return std::string(stored); }
