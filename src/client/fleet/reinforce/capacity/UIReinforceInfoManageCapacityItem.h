#pragma once

#include <vector>

#include "client/fleet/reinforce/capacity/ReinforceCapacityItem.h"

class ButtonEvent;

/// How full the team at the player's own base is, as its host sees it; counted from the troop details of its
/// members.
class UIReinforceInfoManageCapacityItem : public ReinforceCapacityItem {
public:
    static constexpr const char* kRecountID = "CheckReinforceInfoManageCurrCount";

    void SetUp();
    void SetReinforceInfo(const Shared<ReinforceInfo>& reinforce);

private:
    int CountNow() const override;
    const char* RecountID() const override { return kRecountID; }
    void DrawCount() override;
    void OnDisabled() override;
    void OnClickInfoBtn();

    Ref<ButtonEvent> m_InfoBtn;
    bool m_IsCurrShowHint = false;
    std::vector<Ref<Node>> m_HintObjArr;
};
