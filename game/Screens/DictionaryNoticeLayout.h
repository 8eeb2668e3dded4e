#pragma once

#include <memory>

#include "engine/core/Object.h"

// The notice of a dictionary on its way (DictionaryGate), an object kept
// across screens:
//   DictionaryNotice/Panel                        a shade over the screen that takes every tap,
//                                                 shown while a screen waits for its dictionary
//   DictionaryNotice/Panel/Dialog/Text            "loading the dictionary", or the failure
//   DictionaryNotice/Panel/Dialog/Bar/Fill        the share received (fill amount), while loading
//   DictionaryNotice/Panel/Dialog/Bar/Amount      "42%"
//   DictionaryNotice/Panel/Dialog/ButtonRetry     after a failure: fetches again
//   DictionaryNotice/Panel/Dialog/ButtonClose     drops the waiting screen, as the back key does
namespace DictionaryNoticeLayout {
std::unique_ptr<engine::Object> build();
}
