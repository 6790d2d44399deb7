#pragma once

#include "client/core_bridge/records/GuildViews.h"
#include "platform/scene/Component.h"

class UniversalButton;
namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// The donation pane of a guild technology: its experience bar, what one donation earns, and the buttons that donate
/// credits or a resource. Resource donations have a number of uses that come back over time; holding the button
/// repeats them.
class UI_Guild_TechDonateInfo : public engine::Component {
public:
    enum eGuildTechDonateType { STAR, CREDIT, RESOURCE };
    enum eDonateBtnStatus { None, Lock, NotEnough };

    static constexpr float kFirstRepeat = .4f, kRepeatAt = .5f;

    void SetUp();
    void SetData(const GuildTechInfo& info);
    void RefreshDonateBtn();
    eDonateBtnStatus GetDonateBtnStatus(int type) const;
    int GetNeedResType(int type) const;
    int GetNeedResAmount(int type) const;
    void OnClickCreditDonateBtn_();
    void OnClickStarDonateBtn_();
    void OnClickResourceDonateBtn_();
    void OnDonate(int type);
    void ShowNeedBuyCreditWindow(int type);
    void ShowTargetWindow(int resType);
    void ShowShopWindow(int sellType);
    void ShowResourceUseWindow(int resType);
    /// What a shortage of the resource opens: the resource-use page, or the shop on a sell type.
    static int ShopSellTypeFor(int resType);
    const Maybe<GuildTechInfo>& Info() const { return guildTechInfo_; }
    bool IsHeld() const { return bAllowedToPressDonate; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    /// Shown again, it reads the time left at once.
    void OnEnabled() override { timerRefresh = 1; }
    void OnPressResource(bool pressed);
    static int Held(int resType);

    Ref<ui::Label> donateExpTitle_, currentExp_, maxExp_, description_, rewardTitle_, creditReward_,
        contributionReward_, resourceDonateCount_, resetTime_;
    Ref<ui::ProgressBar> progressBar_;
    Ref<UniversalButton> creditDonateBtn_, starDonateBtn_, resourceDonateBtn_;
    Maybe<GuildTechInfo> guildTechInfo_;
    bool bAllowedToPressDonate = false;
    float timer_f = kFirstRepeat;
    float timerRefresh = 0;
};
