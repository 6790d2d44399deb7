#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace builder {

/// Gives the text that a name in a formula stands for; throws std::invalid_argument for an unknown name.
using NameLookup = std::function<std::string(const std::string& name)>;

/// The value of an arithmetic expression. Throws std::invalid_argument when it is malformed or not finite.
double Evaluate(std::string_view formula, const NameLookup& lookup);

/// Replaces every `{formula}` in a text by its value. Format placeholders such as `{0}` stay.
std::string ExpandFormulas(std::string_view text, const NameLookup& lookup);

}  // namespace builder
