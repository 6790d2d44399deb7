#pragma once

#include <string_view>

#include "platform/scene/Component.h"

/// The portraits of a troop's two captains, side by side.
class UITroopInfoIconPairHero : public engine::Component {
public:
    void SetUp();
    void SetBgSpirte(int bgType1, int bgType2);
    void SetFrameSprite(int frameType1, int frameType2);
    void SetIconPair(std::string_view heroIconName1, std::string_view heroIconName2);
};
