#pragma once

#include "client/fleet/reinforce/capacity/ReinforceCapacityItem.h"

/// How full the team at a star building or a gate is; counted from the troop details of its members.
class UIReinforceInfoStarBuildCapacityItem : public ReinforceCapacityItem {
public:
    static constexpr const char* kRecountID = "CheckReinforceInfoStarBuildCurrCount";

    void SetUp();
    void SetReinforceInfo(const Shared<ReinforceInfo>& reinforce);

private:
    int CountNow() const override;
    const char* RecountID() const override { return kRecountID; }
    void DrawCount() override;
    void OnDisabled() override;
    void OnRefreshProgress(int reinforceID) override;

    Ref<ui::Label> m_HintLabel;
};
