#pragma once

#include <vector>

#include "client/fleet/reinforce/capacity/ReinforceCapacityItem.h"

class Lord_Head;
class ButtonEvent;

/// How full the team at a member's base or a barbarian base is, with the host's portrait or the target's icon; its
/// count is the reinforcement manager's total of the members' ships, recounted once the manager has read them.
class UIReinforceInfoNormalCapacityItem : public ReinforceCapacityItem {
public:
    static constexpr const char* kRecountID = "CheckReinforceInfoNormalCurrCount";

    void SetUp();
    void SetReinforceInfo(const Shared<ReinforceInfo>& reinforce);

private:
    int CountNow() const override;
    const char* RecountID() const override { return kRecountID; }
    void DrawCount() override;
    void OnDisabled() override;
    void DetectHead();
    void SetLordHead();
    void OnClickInfoBtn();

    Ref<ButtonEvent> m_InfoBtn;
    Ref<Node> m_IconLordObj;
    Ref<Lord_Head> m_IconLord;
    int m_ShownLordID = 0;
    bool m_IsCurrShowHint = false;
    std::vector<Ref<Node>> m_HintObjArr;
};
