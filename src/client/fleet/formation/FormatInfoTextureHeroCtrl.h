#pragma once

#include "client/fleet/formation/FormatInfoEnums.h"
#include "platform/scene/Component.h"

/// Marks a captain's picture on the formation stage with the captain and the place it stands for.
class FormatInfoTextureHeroCtrl : public engine::Component {
public:
    int m_HeroID = 0;
    FormatInfoEnums::HeroOrderType m_HeroOrderType = FormatInfoEnums::HeroOrderType::NULL_;
};
