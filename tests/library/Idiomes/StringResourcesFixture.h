/*
 * Gives translation tests their resource from a string in memory, so no asset file is needed.
 * installStrings() replaces the resources of the current context, so a nested context needs its
 * own call.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Context.h"
#include "engine/services/TextResources.h"

// Packed resources holding only the translation resource "string".
class StringResources : public engine::TextResources {
public:
    explicit StringResources(std::string text) : TextResources({{"string", std::move(text)}}) {}
};

inline void installStrings(std::string text) {
    engine::ctx().setResources(std::make_unique<StringResources>(std::move(text)));
}
