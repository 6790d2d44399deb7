#pragma once

#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

struct ReinforceInfo;
class UIReinforceInfoReinforcePage;

/// The reinforcement window: one target's team, as a member who may join it or as the host who manages it. A normal
/// show is given its record at once; the manage view gets it later, from the reinforcement manager.
class UIReinforceInfoMain : public engine::Component {
public:
    static inline Ref<UIReinforceInfoMain> Instance;

    void SetUp();
    void SetManageReinforceInfo(Shared<ReinforceInfo> reinforcement);
    void SetNormalReinforceInfo(Shared<ReinforceInfo> reinforcement);
    Ref<UIReinforceInfoReinforcePage> GetReinforcePage() const { return m_ReinforcePage; }

private:
    void ShowReinforceInfo(const Shared<ReinforceInfo>& reinforcement);

    Ref<Node> m_ReinforcePageObj;
    Ref<UIReinforceInfoReinforcePage> m_ReinforcePage;
    Shared<ReinforceInfo> m_ReinforceInfo;
};
