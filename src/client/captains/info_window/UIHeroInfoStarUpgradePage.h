#pragma once

#include "platform/scene/Component.h"

class UIHeroInfoHeroStage;

/// The captain window's star upgrade page: star items slotted, previewed and spent on the captain's stars.
class UIHeroInfoStarUpgradePage : public engine::Component {
public:
    void SetUp();
    void SetHeroStage(Ref<UIHeroInfoHeroStage> stage);
    void SetStarUpgradePage();
};
