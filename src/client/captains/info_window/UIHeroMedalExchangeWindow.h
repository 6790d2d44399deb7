#pragma once

#include "platform/scene/Component.h"

/// Exchanges medals for a captain's own.
class UIHeroMedalExchangeWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
    void SetUpHeroMedalExchangeWindow();
    void DetectSelectHeroByID(int heroID);
    void RegisterOnRefreshSkillUpgradeDetailsCallback(Action<int> callback);
    void Show();
};
