#pragma once

#include "client/fleet/reinforce/capacity/ReinforceCapacityItem.h"

struct MapObjectData;

/// A guild building's team: the building's name and level, its durability and state, and, but for mining, how full
/// its team is. It holds the network-wait veil until the building's lines can be read, unless laid out as the
/// connection is being restored, whose sign-in drops them.
class UIReinforceInfoGuildBuildCapacityItem : public ReinforceCapacityItem {
public:
    static constexpr const char* kRecountID = "CheckReinforceInfoGuildBuildCurrCount";

    void SetUp();
    void SetReinforceInfo(const Shared<ReinforceInfo>& reinforce);

private:
    int CountNow() const override;
    const char* RecountID() const override { return kRecountID; }
    void DrawCount() override;
    void OnDisabled() override;
    void OnBuildingRead(const Maybe<MapObjectData>& object);
    void OnLinesReady();
    void RepeatPerSec();
    void SetHintByMode();

    Ref<ui::Label> m_DurabilityLabel, m_StatusLabel, m_CapacityLabel, m_HintLabel;
};
