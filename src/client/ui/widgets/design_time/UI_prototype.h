#pragma once

#include <string>

#include "platform/ui/Label.h"

enum class UI_type {
    Scrollview,
    Button,
    Image,
    Text,
    ButtonwithImageText,
    EmptywithImageText,
    HorizontalTab,
    Developing_Tip,
};
ENUM_NAMES(UI_type, Scrollview, Button, Image, Text, ButtonwithImageText, EmptywithImageText, HorizontalTab,
           Developing_Tip);

/// One kind of widget for Prototype_Creator to make. An empty text or a 0 keeps the widget's default.
struct UI_prototype {
    UI_type _type = UI_type::Scrollview;
    std::string name;
    int amount = 0;
    /// Inside each widget of a composite kind.
    int ImageAmount = 0;
    int TextAmount = 0;
    int DefaultFontSize = 0;
    int DefaultFontDepth = 0;
    /// Hexadecimal digits.
    std::string DefaultColor;
    /// Gives sprites the size of their art.
    bool snap = false;
    bool attachCollider = false;
    ui::Overflow overflow = ui::Overflow::Shrink;

    FIELDS(_type, name, amount, ImageAmount, TextAmount, DefaultFontSize, DefaultFontDepth, DefaultColor, snap,
           attachCollider, overflow);
};
