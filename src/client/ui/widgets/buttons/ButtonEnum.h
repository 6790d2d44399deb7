#pragma once

/// The looks and layouts that the push buttons share.
struct ButtonEnum {
    enum eStatus : int { GREEN, BLUE, RED, GRAY, RED_S, YELLOW, BLACK, BLUE_S, GREEN_S };
    enum eMode : int { TEXT, ICON, CENTER_ICON, ICON_TEXT, ICON_TEXT_VALUE, ICON_TEXT_TIME };
};
