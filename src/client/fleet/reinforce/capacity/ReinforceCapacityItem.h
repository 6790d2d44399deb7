#pragma once

#include <string>

#include "client/fleet/reinforce/ReinforceInfo.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// What the four capacity items of the reinforcement window share: the record shown, how full its team is as a bar
/// and a count, a once-a-second recount from the item's own source while it shows, and the head icon.
class ReinforceCapacityItem : public engine::Component {
public:
    const Shared<ReinforceInfo>& GetReinforceInfo() const { return m_ReinforceInfo; }
    /// The bar's share: the count over the limit, or over 1 for a limit below 1.
    static float Ratio(int current, int limit);
    /// "30 / 120".
    static std::string CountPair(int current, int limit);

protected:
    void FindCommonParts();
    /// Starts the recount, unless it runs already.
    void StartRecount(const char* id);
    void StopRecount();
    /// Reads the count into the record and redraws.
    virtual int CountNow() const = 0;
    virtual const char* RecountID() const = 0;
    /// The manager's word that the team's ships were counted.
    virtual void OnRefreshProgress(int) { StartRecount(RecountID()); }
    virtual void DrawCount();
    void DrawBar();
    void MakeArmyIcon(int64_t targetID);
    void OnDisabled() override { StopRecount(); }

    Shared<ReinforceInfo> m_ReinforceInfo;
    Ref<ui::Label> m_TitleLabel, m_ProgressLabel;
    Ref<ui::ProgressBar> m_Bar;
    Ref<Node> m_HeadObj, m_IconArmyObj;
    engine::Tween m_Recount;
};
