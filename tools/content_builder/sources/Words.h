#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace builder {

/// The runs of characters between blanks.
std::vector<std::string> Words(std::string_view text);
/// Empty unless the whole text is one finite number.
std::optional<double> ToNumber(std::string_view text);

}  // namespace builder
