#pragma once

#include <string>

#include "client/core_bridge/TextId.h"

/// Short messages to the player. Nothing shows while there is no hub.
class Msg {
public:
    static void Show(const std::string& text, int type = 0);
    static void Show(TextId id, int type = 0);
    /// The text of a result code.
    static void ShowResult(int result, int type = 0);
    /// Says why an order was not done: that the connection was lost before it was, when the lost connection took its
    /// answer, the result's own words when it has them, and otherwise `refusal` filled with the code.
    static void ShowRefusal(TextId refusal, int result);
    static void ShowRefusal(const std::string& refusal, int result);
    /// Says that the order was not done when the lost connection took its answer, and answers whether it did. For an
    /// order whose refusals the window shows in its own way, or not at all.
    static bool ShowIfLost(int result);
    /// Whether the lost connection's words were shown at this frame: an answer that the connection took, whose refusal
    /// was told just before it, is told once.
    static bool ToldLostThisFrame();
    /// Says that an order whose answer names no code was not done: that the connection was lost, when its loss took
    /// the answer, else that it was not possible. The lost connection is told once a frame.
    static void ShowNotDone();

    static TextId ResultTextId(int result);
};
