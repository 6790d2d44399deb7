#pragma once

#include <array>

#include "client/core_bridge/TextId.h"
#include "platform/base/Maybe.h"

/// What belongs to each ship class of the factory, 1 to 4: its factory building, its name, its production queue, its
/// red points and the text that says what it is good against.
struct FactoryClass {
    /// The factories stand in this area of the home base.
    static constexpr int kArea = 2;

    int listType = 0;
    int slot = 0;
    TextId name{0};
    int queue = 0;
    int redPoint = 0;
    TextId relation{0};

    /// None for a number outside 1 to 4.
    static Maybe<FactoryClass> Of(int listType) {
        static constexpr std::array<FactoryClass, 4> kClasses{{
            {1, 1, TextId{501000017}, 2, 15, TextId{203160003}},
            {2, 5, TextId{501000018}, 3, 14, TextId{203160004}},
            {3, 2, TextId{501000020}, 4, 12, TextId{203160006}},
            {4, 4, TextId{501000019}, 5, 13, TextId{203160005}},
        }};
        if (listType < 1 || listType > 4) return {};
        return kClasses.at(static_cast<size_t>(listType - 1));
    }
};
