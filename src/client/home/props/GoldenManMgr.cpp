/*
 * Runs the award hologram and its countdown. SetUp fetches the hologram's poses and subscribes
 * UpdateDailyReward, which swaps poses as the reward becomes ready. RefreshTime writes the
 * remaining time each second and finally calls CheckState, which asks DailyRewardMgr for a
 * refresh.
 */
#include "client/home/props/GoldenManMgr.h"

#include <string>
#include <string_view>

#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/home/props/GoldenManMgr.h"
#include "client/home/services/DailyRewardMgr.h"
#include "client/startup/flow/LinkScenePrefabSystem.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/WorldText.h"

REGISTER_COMPONENT(GoldenManMgr);

namespace {

constexpr std::string_view kHologram = "EnvironmentHome/Prefeb/AwardGirl/fx_home_AwardGirl_projection";

}  // namespace

void GoldenManMgr::OnCreated() {
    instance = this;
    // The label is optional, and RefreshTime checks it before writing.
    if (TimeLabel) label = TimeLabel->FindInChildren<ui::Label>();
    SetUp();
}

void GoldenManMgr::OnDestroyed() {
    // DailyRewardMgr is shared, so its event would otherwise keep a handler to a destroyed
    // component.
    DailyRewardMgr::Instance().onDailyRewardChanged.RemoveOwnedBy(this);
}

void GoldenManMgr::SetUp() {
    const auto links = LinkScenePrefabSystem::FindSystemBySelfScene(GetNode()->GetScene());
    const Ref<Node> hologram = links->GetLinkPrefab(kHologram);
    // The order matters, because objs is indexed with kIdle, kResource and kBuff.
    objs = {hologram->Child("Awards_Girl_idle"), hologram->Child("Awards_Girl_resource"),
            hologram->Child("Awards_Girl_item"), hologram->Child("Awards_Girl_buff")};
    GiftEffectObj = hologram->Child("CenterGiftHint");
    DailyRewardMgr::Instance().onDailyRewardChanged += {this, &GoldenManMgr::UpdateDailyReward};

    for (const Ref<Node>& pose : objs) pose->SetActive(false);
    // With a guild all poses stay hidden until UpdateDailyReward runs; without one the idle pose
    // shows and the gift hint is off.
    if (SysPluginGuild::HasGuild()) return;
    objs[kIdle]->SetActive(true);
    GiftEffectObj->SetActive(false);
}

void GoldenManMgr::CheckState() {
    DailyRewardMgr::Instance().RefreshDailyReward();
}

void GoldenManMgr::UpdateDailyReward() {
    // Exactly one of the buff and resource poses is shown; the idle pose is not touched.
    const bool ready = DailyRewardMgr::Instance().IsReady();
    objs[kBuff]->SetActive(!ready);
    objs[kResource]->SetActive(ready);
    GiftEffectObj->SetActive(ready);
}

bool GoldenManMgr::CheckGiftEff(bool direct, bool vip, bool force) {
    // Only all three flags together turn the hint off.
    const bool giftWaits = !(direct && vip && force);
    GiftEffectObj->SetActive(giftWaits);
    return giftWaits;
}

// Given 125 it starts at "02:05". The last text is "00:01", held for a second before the check,
// and a start of 0 goes straight to the check. Minutes are not split into hours, so 3600 reads
// "60:00".
Task GoldenManMgr::RefreshTime(int seconds) {
    for (; seconds >= 1; --seconds) {
        const std::string text = engine::Compose("{0:00}:{1:00}", seconds / 60, seconds % 60);
        if (label) label->SetText(text);
        if (TimeMH) TimeMH->SetText(text);
        co_await Wait::Seconds(1);
    }
    CheckState();
}
