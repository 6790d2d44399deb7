/*
 * Turns the name of a key, as text in any case, into its `Key`. A name is lowered first, then
 * tried as a single letter, as an entry of a fixed table, and last as a prefix with a number; what
 * fits none of these gives an empty optional.
 */
#include "platform/input/Key.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Key> kNames[] = {
    {"padplus", Key::PadPlus},
    {"padminus", Key::PadMinus},
    {"padenter", Key::PadEnter},
    {"escape", Key::Escape},
    {"enter", Key::Enter},
    {"space", Key::Space},
    {"tab", Key::Tab},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"home", Key::Home},
    {"end", Key::End},
    {"pageup", Key::PageUp},
    {"pagedown", Key::PageDown},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"shift", Key::LeftShift},
    {"leftshift", Key::LeftShift},
    {"rightshift", Key::RightShift},
    {"ctrl", Key::LeftControl},
    {"leftcontrol", Key::LeftControl},
    {"rightcontrol", Key::RightControl},
    {"alt", Key::LeftAlt},
    {"leftalt", Key::LeftAlt},
    {"rightalt", Key::RightAlt},
};

// A run of consecutive keys: the one named `prefix` plus n is n - `lowest` places after `first`,
// so "f12" is 11 after F1.
struct NumberedKeys {
    std::string_view prefix;
    int lowest;
    int highest;
    Key first;
};
constexpr NumberedKeys kNumbered[] = {{"", 0, 9, Key::Digit0}, {"f", 1, 12, Key::F1}, {"pad", 0, 9, Key::Pad0}};

Key KeyAfter(Key first, int count) {
    return static_cast<Key>(static_cast<int>(first) + count);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return KeyAfter(Key::A, lower[0] - 'a');
    for (const auto& [known, key] : kNames)
        if (lower == known) return key;
    for (const NumberedKeys& keys : kNumbered) {
        if (!lower.starts_with(keys.prefix)) continue;
        // Stays -1 when no digits follow or the number overflows, and -1 is below each `lowest`,
        // so "", "f" and "pad" are refused.
        int number = -1;
        const char* end = lower.data() + lower.size();
        // Parsing must reach the end of the name: "f5" stops at once under the empty prefix and
        // goes on to "f", and "f5x" fits nowhere.
        if (std::from_chars(lower.data() + keys.prefix.size(), end, number).ptr == end && number >= keys.lowest &&
            number <= keys.highest)
            return KeyAfter(keys.first, number - keys.lowest);
    }
    return std::nullopt;
}

}  // namespace engine
