/*
 * Runs a list reveal as a chain of callbacks that SetUp() wires between four parts.
 * PlayLotteryAnim() builds the cells and starts the opening; its end starts the fly-in, and the
 * end of that starts opening the cells. A special cell pauses the list while the special stage
 * plays, and the stage's end resumes it. Two flags, one for the cells and one for the stage, hold
 * back the end prompt and the closing tap while either is up.
 */
#include "client/captains/recruit/list_reveal/UI_LotteryAnimMgr.h"

#include "client/captains/recruit/LotteryAnimManager.h"
#include "client/captains/recruit/UI_LotteryItem.h"
#include "client/captains/recruit/list_reveal/UI_EndLotteryAnimCtrl.h"
#include "client/captains/recruit/list_reveal/UI_LotteryItemListAnimCtrl.h"
#include "client/captains/recruit/list_reveal/UI_SpecialRewardAnimCtrl.h"
#include "client/captains/recruit/list_reveal/UI_StartLotteryAnimCtrl.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UI_LotteryAnimMgr);

namespace {

constexpr int kShipDrawings = 1;
constexpr int kModuleDrawings = 2;

// Yields null when the child is missing; SetUp() uses the four results unchecked, so the node must
// hold all four children.
template <class T>
Ref<T> PartOn(const Ref<Node>& root, std::string_view child) {
    const Ref<Node> node = root->Find(child);
    return node ? node->GetOrAddComponent<T>() : nullptr;
}

}  // namespace

void UI_LotteryAnimMgr::SetUp() {
    itemDataList_.clear();
    itemTotalAddAmountMap_.clear();
    itemFinalAmountMap_.clear();
    itemPrevFinalAmountMap_.clear();
    ui_StartLotteryAnimCtrl_ = PartOn<UI_StartLotteryAnimCtrl>(GetNode(), "StartLotteryAnim");
    ui_LotteryItemListAnimCtrl_ = PartOn<UI_LotteryItemListAnimCtrl>(GetNode(), "LotteryItemListAnim");
    ui_SpecialRewardAnimCtrl_ = PartOn<UI_SpecialRewardAnimCtrl>(GetNode(), "SpecialRewardAnim");
    ui_EndLotteryAnimCtrl_ = PartOn<UI_EndLotteryAnimCtrl>(GetNode(), "EndLotteryAnim");
    ui_StartLotteryAnimCtrl_->OnStartLotteryAnimComplete = {this, &UI_LotteryAnimMgr::OnStartLotteryAnimComplete_};
    ui_StartLotteryAnimCtrl_->GetNode()->SetActive(false);
    UI_LotteryItemListAnimCtrl& list = *ui_LotteryItemListAnimCtrl_;
    list.OnFlyingIntoComplete = {this, &UI_LotteryAnimMgr::OnFlyingIntoComplete_};
    list.OnItemOpenEffectComplete = {this, &UI_LotteryAnimMgr::OnItemOpenEffectComplete_};
    list.OnOpenCaptainEffect = {this, &UI_LotteryAnimMgr::OnOpenCaptainEffect_};
    list.OnOpenShipEffect = {this, &UI_LotteryAnimMgr::OnOpenShipEffect_};
    list.OnOpenModuleEffect = {this, &UI_LotteryAnimMgr::OnOpenModuleEffect_};
    list.SpecialKindOf = {this, &UI_LotteryAnimMgr::SpecialKindOf};
    list.SetUp();
    list.GetNode()->SetActive(true);
    ui_SpecialRewardAnimCtrl_->OnSpecialRewardAnimComplete = {this, &UI_LotteryAnimMgr::OnSpecialRewardAnimComplete_};
    ui_SpecialRewardAnimCtrl_->SetUp();
    ui_SpecialRewardAnimCtrl_->GetNode()->SetActive(false);
    ui_EndLotteryAnimCtrl_->SetUp();
    ui_EndLotteryAnimCtrl_->Hide();
    if (const Ref<Node> bg = Find("Bg")) ui::Listen(bg).click = {this, &UI_LotteryAnimMgr::OnClickBg_};
}

// The captain test comes first, so a captain never reaches the blueprint lookup. For the rest, a
// drawing of type 1 gives 2 and one of type 2 gives 3. The list control uses these numbers as
// indexes to its handlers, so both must change together.
int UI_LotteryAnimMgr::SpecialKindOf(const ItemData& row) const {
    if (UI_LotteryItem::IsCaptain(row)) return 1;
    const LotteryAnimManager::DrawingInfoMap& blueprints = LotteryAnimManager::Instance().DrawingInfoByGroup();
    const auto found = blueprints.find(row.m_Value1);
    if (found == blueprints.end()) return 0;
    const int type = found->second.drawingData.m_Type;
    return type == kShipDrawings ? 2 : type == kModuleDrawings ? 3 : 0;
}

int UI_LotteryAnimMgr::PreviousAmount(int itemID) const {
    const auto found = itemPrevFinalAmountMap_.find(itemID);
    return found == itemPrevFinalAmountMap_.end() ? 0 : found->second;
}

void UI_LotteryAnimMgr::PlayLotteryAnim(const std::vector<int>& itemIDs, const std::vector<int>& itemNums) {
    isPlaying_ = true;
    itemDataList_.clear();
    itemTotalAddAmountMap_.clear();
    itemFinalAmountMap_.clear();
    itemPrevFinalAmountMap_.clear();
    std::vector<int> values;
    for (std::size_t at = 0; at < itemIDs.size() && at < itemNums.size(); ++at) {
        const Maybe<ItemData> row = SysPluginData::GetItemData(itemIDs[at]);
        // An unknown item is stored as well, so that itemDataList_ and values keep matching
        // indexes.
        itemDataList_.push_back(row);
        values.push_back(itemNums[at]);
        if (!row) {
            Msg::Show(fmt::format("item {} is null", itemIDs[at]));
            continue;
        }
        if (!UI_LotteryItem::IsCaptain(*row)) continue;
        const int id = row->m_ID, now = SysPluginResource::Instance()->GetResourceValue(id);
        itemFinalAmountMap_[id] = now;
        itemTotalAddAmountMap_[id] += itemNums[at];
        // Recomputed for each entry of the same captain item: holding 30 after a draw that gave 10
        // and then 5, the first pass stores 20 and the second 15, the amount before the whole
        // draw.
        itemPrevFinalAmountMap_[id] = now - itemTotalAddAmountMap_[id];
    }
    // The cells must exist before the opening starts, since its end sends them flying.
    ui_LotteryItemListAnimCtrl_->SetItemDataList(itemDataList_, values);
    ui_StartLotteryAnimCtrl_->Play();
}

void UI_LotteryAnimMgr::OnStartLotteryAnimComplete_() {
    ui_LotteryItemListAnimCtrl_->PlayFlyingInto();
}

void UI_LotteryAnimMgr::OnFlyingIntoComplete_() {
    ui_LotteryItemListAnimCtrl_->StartItemOpenEffect();
}

void UI_LotteryAnimMgr::OnItemOpenEffectComplete_() {
    isPlaying_ = false;
    TryEndLotteryAnim_();
}

// Must follow the Show call, which needs the amount before this cell. Adding the value afterwards
// prepares for the next cell of the same item: with 15 before the draw and cells of 10 and 5, the
// stages get 15 and then 25.
void UI_LotteryAnimMgr::PauseFor(const ItemData& row, int value) {
    ui_LotteryItemListAnimCtrl_->PauseItemOpenEffect();
    itemPrevFinalAmountMap_[row.m_ID] += value;
    isSpecialPlaying_ = true;
}

void UI_LotteryAnimMgr::OnOpenCaptainEffect_(const ItemData& row, int value) {
    ui_SpecialRewardAnimCtrl_->ShowCrestHeroItem(row, value, PreviousAmount(row.m_ID));
    PauseFor(row, value);
}

void UI_LotteryAnimMgr::OnOpenShipEffect_(const ItemData& row, int value) {
    ui_SpecialRewardAnimCtrl_->ShowShipItem(row, value, PreviousAmount(row.m_ID));
    PauseFor(row, value);
}

void UI_LotteryAnimMgr::OnOpenModuleEffect_(const ItemData& row, int value) {
    ui_SpecialRewardAnimCtrl_->ShowModuleItem(row, value, PreviousAmount(row.m_ID));
    PauseFor(row, value);
}

void UI_LotteryAnimMgr::OnSpecialRewardAnimComplete_() {
    isSpecialPlaying_ = false;
    TryEndLotteryAnim_();
    ui_LotteryItemListAnimCtrl_->ContinueItemOpenEffect();
}

// Called from both ends because either can come last. If the last cell is special, the list
// reports its end while the stage still plays, so that call returns early and the stage's end
// plays the prompt.
void UI_LotteryAnimMgr::TryEndLotteryAnim_() {
    if (isPlaying_ || isSpecialPlaying_) return;
    ui_EndLotteryAnimCtrl_->Play();
}

void UI_LotteryAnimMgr::OnClickBg_() {
    if (isPlaying_ || isSpecialPlaying_) return;
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::LotteryAnim);
}
