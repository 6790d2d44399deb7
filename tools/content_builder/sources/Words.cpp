/*
 * Splits text at white space and parses numbers independently of the locale, with failure as an
 * ordinary result.
 */
#include "content_builder/sources/Words.h"

#include <charconv>
#include <cmath>

#include "platform/base/Strings.h"

namespace builder {

std::vector<std::string> Words(std::string_view text) {
    return engine::SplitAny(text, engine::kWhiteSpace, engine::EmptyParts::Drop);
}

std::optional<double> ToNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops before the end and "inf" is not finite, so both give nullopt.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace builder
