#include "game/Scripts/LettersGame.h"

#include "library/Scripts/Idiomes/Idioma.h"

LettersGame::Alphabet LettersGame::getLletres() { return getLletres(Idioma::getIdioma()); }
