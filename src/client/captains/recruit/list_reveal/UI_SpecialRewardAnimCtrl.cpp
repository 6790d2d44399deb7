/*
 * Stages one special reward at a time. `SetUp` binds the parts and asks the manager for the
 * blueprints' states, which arrive through a callback and are kept here as a copy. Each of the
 * show methods works out a name line and hands over to `Present`, which fills the labels, shows
 * one render, locks the background and replays the tweens. Once the lock is over, a tap on the
 * background clears the stage and tells the owner.
 */
#include "client/captains/recruit/list_reveal/UI_SpecialRewardAnimCtrl.h"

#include <array>

#include "client/captains/recruit/list_reveal/UI_LotteryCaptainRender.h"
#include "client/captains/recruit/list_reveal/UI_LotteryModuleRender.h"
#include "client/captains/recruit/list_reveal/UI_LotteryShipRender.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_SpecialRewardAnimCtrl);

namespace {

constexpr TextId kCaptainTitle{203110014};
constexpr TextId kShipTitle{900444};
constexpr TextId kModuleTitle{900445};
constexpr TextId kAmounts{900447};
constexpr TextId kNoNextStep{102002004};
constexpr TextId kContinue{100006029};
constexpr int kTopQuality = 5;
constexpr int kCostSlots = 6;

}  // namespace

void UI_SpecialRewardAnimCtrl::SetUp() {
    labelTitle_ = Find<ui::Label>("LableTitle");
    labelName_ = Find<ui::Label>("ItemName/Label");
    labelContinue_ = Find<ui::Label>("LabelContinue");
    SetTextIfPresent(labelContinue_, Format::GetTextData(kContinue));
    if (const Ref<Node> node = Find("CaptainRender"))
        captainRender_ = node->GetOrAddComponent<UI_LotteryCaptainRender>();
    if (const Ref<Node> node = Find("ShipRender")) shipRender_ = node->GetOrAddComponent<UI_LotteryShipRender>();
    if (const Ref<Node> node = Find("ModuleRender")) moduleRender_ = node->GetOrAddComponent<UI_LotteryModuleRender>();
    if (captainRender_) captainRender_->SetUp();
    if (shipRender_) shipRender_->SetUp();
    if (moduleRender_) moduleRender_->SetUp();
    tweeners_ = ui::Tweener::Group(GetNode(), 0, true);
    if (const Ref<Node> bg = Find("Bg")) ui::Listen(bg).click = {this, &UI_SpecialRewardAnimCtrl::OnBgClick_};
    LotteryAnimManager& manager = LotteryAnimManager::Instance();
    // The handler is in place before the query goes out, so that an answer given at once still
    // reaches it.
    manager.OnGetDrawingInfoMapMapComplete = {this, &UI_SpecialRewardAnimCtrl::OnGetDrawingInfoMapMapComplete_};
    manager.QueryDrawingGroupStateMap();
}

void UI_SpecialRewardAnimCtrl::OnGetDrawingInfoMapMapComplete_(const LotteryAnimManager::DrawingInfoMap& map) {
    drawingInfoMap_ = map;
}

void UI_SpecialRewardAnimCtrl::Present(Render render, const ItemData& row, TextId title, const std::string& name) {
    SoundMgr::SoundPlay(SoundMgr::LotterySpecialReward);
    SetTextIfPresent(labelTitle_, Format::GetTextData(title));
    SetTextIfPresent(labelName_, name);
    GetNode()->SetActive(true);
    // All renders go off first, so that the picture of the reward before cannot stand beside the
    // new one.
    HideAllRender_();
    if (render == Render::Captain && captainRender_) captainRender_->Show(row);
    if (render == Render::Ship && shipRender_) shipRender_->Show(row);
    if (render == Render::Module && moduleRender_) moduleRender_->Show(row);
    StartLockClickSequence();
    ReTween_();
}

// Fills the amounts text with the item's name, the count held and the next step's need. With
// `value` 10, `previous` 25 and a need of 50, the callers pass 35 and 50; a need of -1 is written
// as a text instead of a number.
std::string UI_SpecialRewardAnimCtrl::AmountName(const ItemData& row, int held, int next) const {
    return Format::Text(kAmounts, SysPlugin::Sys_GetTextData(TextId{row.m_NameID}), held,
                        next == -1 ? Format::GetTextData(kNoNextStep) : std::to_string(next));
}

void UI_SpecialRewardAnimCtrl::ShowCrestHeroItem(ItemData row, int value, int) {
    // The captain's figure is found by the captain type, which this copy of the row carries.
    row.m_Value1 = value;
    // The name comes from the captain type's record, not from the item; a type without a record
    // shows its number in a plain message.
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(value);
    const std::string name =
        type ? SysPlugin::Sys_GetTextData(TextId{type->m_NameID}) : fmt::format("captainTypeData : {} is null", value);
    Present(Render::Captain, row, kCaptainTitle, name);
}

void UI_SpecialRewardAnimCtrl::ShowCaptainItem(const ItemData& row, int value, int previous) {
    Present(Render::Captain, row, kCaptainTitle, AmountName(row, value + previous, GetCaptainNextAmount_(row)));
}

void UI_SpecialRewardAnimCtrl::ShowShipItem(const ItemData& row, int value, int previous) {
    Present(Render::Ship, row, kShipTitle, AmountName(row, value + previous, GetDrawingTechNextAmount_(row)));
}

void UI_SpecialRewardAnimCtrl::ShowModuleItem(const ItemData& row, int value, int previous) {
    Present(Render::Module, row, kModuleTitle, AmountName(row, value + previous, GetDrawingTechNextAmount_(row)));
}

// The need comes from one of two places: the blueprint's own level-up values, or the cost list of
// its next quality, searched for the row's item.
int UI_SpecialRewardAnimCtrl::GetDrawingTechNextAmount_(const ItemData& row) const {
    const auto found = drawingInfoMap_.find(row.m_Value1);
    // Without the blueprint's state there is no next step to name.
    if (found == drawingInfoMap_.end()) return -1;
    const LotteryAnimManager::DrawingInfo& info = found->second;
    if (info.state == 0 || info.state == 2) return info.drawingData.m_LvUpValue.at(3);
    // When the kept record is not the row's own blueprint, the costs are those of the id just
    // below the record's: for a row with 101 and a record with 103, 102 is asked for.
    const int dataID = row.m_Value1 != info.drawingData.m_ID ? info.drawingData.m_ID - 1 : info.drawingData.m_ID;
    std::array<int, kCostSlots> types{}, values{};
    int size = 0;
    int next = 0;
    if (SysPluginDrawingTech::GetUpQualityRes(dataID, size, types, values)) {
        // `size` comes from the query while the arrays hold `kCostSlots` entries, so both bound
        // the loop. If the item is listed twice the last cost counts, and if it is not listed the
        // need stays 0.
        for (int at = 0; at < size && at < kCostSlots; ++at) {
            if (types.at(static_cast<size_t>(at)) == row.m_ID) next = values.at(static_cast<size_t>(at));
        }
    }
    // The top quality overrides whatever cost was found, since nothing follows it.
    return info.quality == kTopQuality ? -1 : next;
}

int UI_SpecialRewardAnimCtrl::GetCaptainNextAmount_(const ItemData& row) {
    int captainID = 0;
    // The row leads to a captain id, then to the player's captain, then to its data. A gap at any
    // of these steps gives -1, as does a rank already at the maximum.
    if (!SysPluginCaptain::GetCaptainIdByRankItem(row.m_Value1, captainID)) return -1;
    const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(captainID);
    const Maybe<CaptainData> data = captain ? SysPluginData::GetCaptainData(captain->m_DataID) : Maybe<CaptainData>();
    if (!data || data->m_Rank >= SysPluginCaptain::GetMaxRank()) return -1;
    // The call fills four values, of which only the third is the need returned here.
    int first = 0, second = 0, needed = 0, fourth = 0;
    SysPluginCaptain::GetGaptainRankUpInfo(captain->m_DataID, first, second, needed, fourth);
    return needed;
}

void UI_SpecialRewardAnimCtrl::HideAllRender_() {
    if (captainRender_) captainRender_->Hide();
    if (shipRender_) shipRender_->Hide();
    if (moduleRender_) moduleRender_->Hide();
}

void UI_SpecialRewardAnimCtrl::StartLockClickSequence() {
    // Locked before the task starts, so that a tap meant for the previous screen cannot end this
    // reward at once.
    isBgClickLock_ = true;
    Start(LockClick());
}

Task UI_SpecialRewardAnimCtrl::LockClick() {
    co_await Wait::Seconds(lockClickTime);
    OnLockClickOver_();
}

void UI_SpecialRewardAnimCtrl::OnLockClickOver_() {
    isBgClickLock_ = false;
}

void UI_SpecialRewardAnimCtrl::ReTween_() {
    for (const Ref<ui::Tweener>& tween : tweeners_) {
        // Empty entries are passed over; the others are switched on before the replay, in case
        // they stand disabled.
        if (!tween) continue;
        tween->SetEnabled(true);
        tween->Replay();
    }
}

void UI_SpecialRewardAnimCtrl::OnBgClick_() {
    if (isBgClickLock_) return;
    HideAllRender_();
    // The owner is told while the node is still active; the node then goes off whatever the
    // callback did.
    if (OnSpecialRewardAnimComplete) OnSpecialRewardAnimComplete();
    GetNode()->SetActive(false);
}
