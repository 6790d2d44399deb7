#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace builder {

std::string_view Trimmed(std::string_view text);
/// The runs of characters between blanks.
std::vector<std::string> Words(std::string_view text);
std::string LowerCase(std::string_view text);
/// Empty unless the whole text is one finite number.
std::optional<double> ToNumber(std::string_view text);

}  // namespace builder
