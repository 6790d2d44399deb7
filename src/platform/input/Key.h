#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A key of the keyboard. Letters, digits and function keys are each consecutive.
// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Pad0, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9,
    PadPlus, PadMinus, PadEnter,
    Escape, Enter, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};
// clang-format on

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

/// The key with this name, whatever its case: "a", "7", "f5", "pad3", "enter", "leftshift"; "shift" and "ctrl" are
/// the left ones.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
