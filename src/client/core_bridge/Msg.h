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

    static TextId ResultTextId(int result);
};
