/*
 * Builds the scrolling reward lists of the activity pages and handles claims and expand taps on
 * their rows. GenerateSubItems_ turns the groups in the reward controller's rewardGroupMap into
 * two parallel vectors, records and pool ids, and hands both to the scroll view; a row then
 * unpacks its own Data type from the std::any it is given. The claim control is drawn from the
 * shared group, not from the record, so code that changes a status has to change the group.
 * InitInfiniteScrollView_ has to run before SetUp, because the rows are built with the pool ids it
 * registers.
 */
#include "client/events/older/RewardRows.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintItemObject.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(Reward_TitleItem);
REGISTER_COMPONENT(Reward_ExpandItem1);
REGISTER_COMPONENT(Reward_ExpandItem2);
REGISTER_COMPONENT(Reward_ExpandItem3);
REGISTER_COMPONENT(Reward_SubItem);
REGISTER_COMPONENT(UI_Activity_Content_DAILY_CHECK_IN_Reward);
REGISTER_COMPONENT(UI_Activity_Content_DESIGNATE_Reward);
REGISTER_COMPONENT(UI_Activity_Content_INTEGRAL_Reward);

namespace {

// kClaim labels both the green and the gray button, so a blocked row differs from a claimable one
// in its button and not in its words.
constexpr TextId kClaim{100004005}, kTaken{100004006}, kHintHeading{100006020};
constexpr float kHintWidth = 300, kIconScale = .65f;
// Row appends the name directly, so the closing slash is needed: "Reward_SubItem" becomes
// "prefabs/Activity/ActivityContent/Reward/Reward_SubItem".
constexpr std::string_view kRowFolder = "prefabs/Activity/ActivityContent/Reward/";

// Returns a pointer into the controller's own map, so a write through it changes the state that
// all rows share. An absent key gives null; find is used because operator[] would insert an empty
// group.
ActivityRewardGroup* GroupAt(int key) {
    auto& groups = ActivityContentRewardCtrl::Instance().rewardGroupMap;
    const auto found = groups.find(key);
    return found == groups.end() ? nullptr : &found->second;
}

Ref<Node> Row(std::string_view name) {
    return LoadPart(std::string(kRowFolder) + std::string(name));
}

}  // namespace

// A section title

void Reward_TitleItem::SetUp() {
    RegisterOnDataChange({this, &Reward_TitleItem::OnDataChange_});
    titleLabel_ = Find<ui::Label>("TitleLabel");
}

// The pointer form of any_cast gives null for a record of another type instead of throwing, and
// the title then keeps its last text.
void Reward_TitleItem::OnDataChange_(std::any record, int) {
    if (const auto* row = std::any_cast<Data>(&record)) SetTextIfPresent(titleLabel_, row->titleText);
}

// What the reward rows share

void Reward_ExpandItemBase::SetUpButtons() {
    // Paths are relative to the row, and the three expandable rows call this at the end of their
    // own SetUp, so their prefabs have to share this Buttons layout.
    buttonsObj_ = Find("Buttons");
    completeObj_ = Find("Buttons/Complete");
    completeLabel_ = Find<ui::Label>("Buttons/Complete/CompleteLabel");
    SetTextIfPresent(completeLabel_, Format::GetTextData(kTaken));
    receiveButtonObj_ = Find("Buttons/ReceiveButton");
    blockButtonObj_ = Find("Buttons/BlockButton");
    for (const Ref<Node>& holder : {receiveButtonObj_, blockButtonObj_}) {
        if (!holder) continue;
        // The older one-line button, hidden where a holder still has one.
        ShowIfPresent(engine::FindOptional(holder, "SingleLineButton"), false);
        ShowAt(holder, "UniversalButton", true);
    }
    if ((receiveButtonSLB_ = Find<UniversalButton>("Buttons/ReceiveButton/UniversalButton")))
        receiveButtonSLB_->SetUp(ButtonEnum::GREEN, {this, &Reward_ExpandItemBase::OnClickReceiveButton_});
    // The gray button gets no handler, so a tap on it never reaches Claim.
    if ((blockButtonSLB_ = Find<UniversalButton>("Buttons/BlockButton/UniversalButton")))
        blockButtonSLB_->SetUp(ButtonEnum::GRAY, nullptr);
    // The listener passes the tapped node, which OnClickExpandBtn_ has no use for; the lambda
    // drops it.
    if ((expandBtnObj_ = Find("ExpandBtn")))
        ui::Listen(expandBtnObj_).click = {this, [this](Ref<Node>) { OnClickExpandBtn_(); }};
}

// Leaves the container on and the three controls in it off, so that SetActiveBtn_ has to switch on
// just one. The container must come back on here because a reused row may have last shown a NULL_
// status or a missing group, both of which hide it.
void Reward_ExpandItemBase::DisableAllBtns_() {
    ShowIfPresent(buttonsObj_, true);
    ShowIfPresent(blockButtonObj_, false);
    ShowIfPresent(receiveButtonObj_, false);
    ShowIfPresent(completeObj_, false);
}

// A row kept from an earlier build whose group is gone shows no control.
void Reward_ExpandItemBase::SetActiveBtn_() {
    // The key is -1 until the first record arrives, and until then there is no group whose status
    // could be shown.
    if (groupKey_ < 0) return;
    DisableAllBtns_();
    const ActivityRewardGroup* group = GroupAt(groupKey_);
    if (!group) {
        ShowIfPresent(buttonsObj_, false);
        return;
    }
    // One control at most ends up visible: BLOCK gives the gray button, RECEIVE the green one,
    // COMPLETE the taken mark, and NULL_ hides the whole container.
    switch (group->rewardStatusType) {
        case RewardStatusType::NULL_: ShowIfPresent(buttonsObj_, false); break;
        case RewardStatusType::BLOCK:
            if (blockButtonSLB_) blockButtonSLB_->ShowText(Format::GetTextData(kClaim));
            ShowIfPresent(blockButtonObj_, true);
            break;
        case RewardStatusType::RECEIVE:
            if (receiveButtonSLB_) receiveButtonSLB_->ShowText(Format::GetTextData(kClaim));
            ShowIfPresent(receiveButtonObj_, true);
            break;
        case RewardStatusType::COMPLETE:
            SetTextIfPresent(completeLabel_, Format::GetTextData(kTaken));
            ShowIfPresent(completeObj_, true);
            break;
    }
}

// The callback runs first and so still finds the group at RECEIVE. The group is looked up only
// afterwards, so one that the callback removed or moved to another status is left alone.
void Reward_ExpandItemBase::OnClickReceiveButton_() {
    Taps::PlayConfirm();
    Claim();
    // Shown taken at once; a refusal works out every group again and draws the rows afresh.
    if (ActivityRewardGroup* group = GroupAt(groupKey_);
        group && group->rewardStatusType == RewardStatusType::RECEIVE) {
        // Written to the shared group and not just to this row, so the taken mark is still there
        // when the row is scrolled away and drawn again.
        group->rewardStatusType = RewardStatusType::COMPLETE;
        SetActiveBtn_();
    }
}

// The flip has to come before the request: the list's handler reads bExpand from the record as the
// new state, so the old order of values would be noted if the two were swapped.
void Reward_ExpandItemBase::OnClickExpandBtn_() {
    Taps::PlayConfirm();
    FlipExpand();
    if (itemObserver) itemObserver->RequestAllDataChange(data, dataIndex);
    ClickHint();
}

void Reward_ExpandItemBase::ClickHint() {
    if (!PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    // The heading goes in first, so the hint has one line even when the group or the item template
    // can't be found.
    std::vector<Ref<Node>> lines{HintLabelItem::Create(Format::GetTextData(kHintHeading), kHintWidth)->GetNode()};
    // The rows of a list stand one to a group, so the row's index is its group's key.
    const ActivityRewardGroup* group = GroupAt(dataIndex);
    // Loaded once and cloned for each item below.
    const Ref<Node> source = LoadPart("UI/Common/Hint/Item/HintItemObject");
    if (group && source) {
        // Rewards are flattened into one run of lines: two rewards with 3 and 2 items give 5 item
        // lines, 6 with the heading.
        for (const ActivityReward& reward : group->activityRewardList) {
            for (const ActivityReward::ItemDataDetail& item : reward.itemDataList) {
                const Ref<Node> line = source->Clone();
                const Ref<HintItemObject> object = line->GetOrAddComponent<HintItemObject>();
                object->SetUp();
                object->SetLabelColor(Color::Black());
                if (item.itemData) object->SetItemData(*item.itemData, item.count);
                lines.push_back(line);
            }
        }
    }
    // The hint opens at the expand button, or at the row itself where the prefab has no such
    // button.
    const Vec3 at = expandBtnObj_ ? expandBtnObj_->Position() : GetNode()->Position();
    PopWindowManager::instance->hintWindow->PopUp(at, lines, ui::Pivot::Left, true);
}

// A milestone or quest

void Reward_ExpandItem1::SetUp() {
    RegisterOnDataChange({this, &Reward_ExpandItem1::OnDataChange_});
    thisData_ = {};
    titleLabel_ = Find<ui::Label>("TitleLabel");
    progressBar_ = Find<ui::ProgressBar>("Progress/Bar");
    progressLabel_ = Find<ui::Label>("Progress/ProgressLabel");
    SetUpButtons();
}

void Reward_ExpandItem1::OnDataChange_(std::any record, int) {
    const auto* row = std::any_cast<Data>(&record);
    if (!row) return;
    thisData_ = *row;
    // Must be set before SetActiveBtn_, which finds the group by this key; otherwise a reused row
    // would show the status of the group it held before.
    groupKey_ = row->groupIndex;
    SetTextIfPresent(titleLabel_, row->titleText);
    if (progressBar_) progressBar_->SetValue(row->progressValue);
    SetTextIfPresent(progressLabel_, row->progressText);
    SetActiveBtn_();
    // Replaced with each record, so that a reused row claims for the group it now shows.
    OnClickReceiveBtnType1 = row->OnClickReceiveBtn;
}

void Reward_ExpandItem1::Claim() {
    if (OnClickReceiveBtnType1) OnClickReceiveBtnType1(groupKey_);
}

// Taking the address of the stored std::any gives a pointer to the record inside it, so the flip
// happens in place. A cast by value would flip a copy and the request that follows would carry the
// old state.
void Reward_ExpandItem1::FlipExpand() {
    if (auto* row = std::any_cast<Data>(&data)) row->bExpand = !row->bExpand;
}

// A rank bracket

std::string Reward_ExpandItem2::GetRankingLogoSpriteName_(int rankingNum) {
    // Place 2 gives "icon_ranking02"; 0, 4 or a negative place gives an empty string, which
    // OnDataChange_ takes as the sign to show the bracket's text instead of a medal.
    return rankingNum >= 1 && rankingNum <= 3 ? "icon_ranking0" + std::to_string(rankingNum) : std::string();
}

void Reward_ExpandItem2::SetUp() {
    RegisterOnDataChange({this, &Reward_ExpandItem2::OnDataChange_});
    thisData_ = {};
    rankingLogoSprite_ = Find<ui::Sprite>("RankingLogo");
    rankingDefineObj_ = Find("RankingDefine");
    rankingDefineLabel_ = Find<ui::Label>("RankingDefine/RankingNum");
    titleLabel_ = Find<ui::Label>("TitleLabel");
    SetUpButtons();
}

void Reward_ExpandItem2::OnDataChange_(std::any record, int) {
    const auto* row = std::any_cast<Data>(&record);
    if (!row) return;
    thisData_ = *row;
    groupKey_ = row->groupIndex;
    userOrGuild_ = row->userOrGuild;
    const std::string medal = GetRankingLogoSpriteName_(row->rankingNum);
    // Without a medal the sprite is hidden and keeps its old image, so an empty name is never set
    // on it.
    if (rankingLogoSprite_) {
        if (!medal.empty()) rankingLogoSprite_->SetSprite(medal);
        rankingLogoSprite_->SetActive(!medal.empty());
    }
    // Medal and number share the place at the front of the row, so exactly one of them is meant to
    // show.
    ShowIfPresent(rankingDefineObj_, medal.empty());
    if (medal.empty()) SetTextIfPresent(rankingDefineLabel_, row->rankingText);
    SetTextIfPresent(titleLabel_, row->titleText);
    SetActiveBtn_();
    // Only one slot is filled per record; the other keeps what an earlier record left.
    if (row->userOrGuild == 0 || row->userOrGuild == 1) {
        OnClickReceiveBtnType2 = row->OnClickReceiveBtn;
    } else {
        OnClickReceiveBtnType1 = row->OnClickReceiveBtn;
    }
}

void Reward_ExpandItem2::Claim() {
    if (OnClickReceiveBtnType1) OnClickReceiveBtnType1(groupKey_);
    if (OnClickReceiveBtnType2) OnClickReceiveBtnType2(userOrGuild_);
}

void Reward_ExpandItem2::FlipExpand() {
    if (auto* row = std::any_cast<Data>(&data)) row->bExpand = !row->bExpand;
}

// A check-in day

void Reward_ExpandItem3::SetUp() {
    RegisterOnDataChange({this, &Reward_ExpandItem3::OnDataChange_});
    thisData_ = {};
    infoTable_ = Find<ui::Table>("InfoTable");
    titleLabel_ = Find<ui::Label>("InfoTable/Title/TitleLabel");
    vipObj_ = Find("InfoTable/VIP");
    vipLabel_ = Find<ui::Label>("InfoTable/VIP/VIPLabel");
    bonusObj_ = Find("InfoTable/Bonus");
    bonusLabel_ = Find<ui::Label>("InfoTable/Bonus/BonusLabel");
    SetUpButtons();
}

void Reward_ExpandItem3::OnDataChange_(std::any record, int) {
    const auto* row = std::any_cast<Data>(&record);
    if (!row) return;
    thisData_ = *row;
    groupKey_ = row->groupIndex;
    SetTextIfPresent(titleLabel_, row->titleText);
    // A vipNum of 0 hides the badge and empties its label, so a reused row keeps no number from
    // another day.
    ShowIfPresent(vipObj_, row->vipNum >= 1);
    SetTextIfPresent(vipLabel_, row->vipNum >= 1 ? std::to_string(row->vipNum) : std::string());
    ShowIfPresent(bonusObj_, !row->bonusText.empty());
    SetTextIfPresent(bonusLabel_, row->bonusText);
    SetActiveBtn_();
    // Runs after the VIP and bonus parts are switched on or off, so the table is laid out for the
    // parts this day really has.
    if (infoTable_) infoTable_->Reposition();
    OnClickReceiveBtn = row->OnClickReceiveBtn;
}

void Reward_ExpandItem3::Claim() {
    if (OnClickReceiveBtn) OnClickReceiveBtn(groupKey_);
}

void Reward_ExpandItem3::FlipExpand() {
    if (auto* row = std::any_cast<Data>(&data)) row->bExpand = !row->bExpand;
}

// A row of icons

void Reward_SubItem::SetUp() {
    RegisterOnDataChange({this, &Reward_SubItem::OnDataChange_});
    itemIconsTable_ = Find<ui::Table>("ItemIcons/ItemIconsTable");
}

void Reward_SubItem::OnDataChange_(std::any record, int) {
    const auto* row = std::any_cast<Data>(&record);
    if (!row) return;
    // The list is emptied before the nodes are destroyed, so Icons() does not hand out icons of
    // the previous record.
    itemIconList.clear();
    DestroyItemIcons_();
    for (const ActivityReward::ItemDataDetail& item : row->itemDataList) {
        // AddItems_ takes the item by reference, so an entry without itemData has to be passed
        // over before the dereference.
        if (!item.itemData) continue;
        if (const Ref<Node> icon = AddItems_(*item.itemData, item.count)) itemIconList.push_back(icon);
    }
    // One layout pass after the last icon is enough for the whole row.
    if (itemIconsTable_) itemIconsTable_->Reposition();
}

// Searches the table's children instead of walking itemIconList, so icons placed in the prefab
// itself are removed along with those that AddItems_ made.
void Reward_SubItem::DestroyItemIcons_() {
    if (!itemIconsTable_) return;
    for (const Ref<UI_ItemIcon_Old>& icon : itemIconsTable_->GetNode()->FindAllInChildren<UI_ItemIcon_Old>())
        icon->GetNode()->DestroyNow();
}

// Returns null when the prefab has no icon table, and the caller then adds nothing to its list.
Ref<Node> Reward_SubItem::AddItems_(const ItemData& item, int count) {
    if (!itemIconsTable_) return nullptr;
    const Ref<Node> node = UI_ItemIcon_Old::GetOrig()->Clone(itemIconsTable_->GetNode());
    const Ref<UI_ItemIcon_Old> icon = node->GetOrAddComponent<UI_ItemIcon_Old>();
    icon->SetUp(HintWindowDirection::VERTICAL);
    icon->SetItemData(item, count, kIconScale, true, false, true);
    return node;
}

// The list

bool UI_Activity_Content_Reward::IsExpandPool(int poolID) const {
    // Names the pools whose rows have an expand button in this kind of list. Titles and icon rows
    // are absent, so OnRequestAllDataChange_ ignores requests from them.
    switch (ListKind()) {
        case Kind::CheckIn: return poolID == expandItem3PoolID_;
        case Kind::Designate: return poolID == expandItem1PoolID_;
        case Kind::Score: return poolID == expandItem1PoolID_ || poolID == expandItem2PoolID_;
    }
    return false;
}

void UI_Activity_Content_Reward::InitInfiniteScrollView_() {
    // Rows and open states go first, so nothing from an earlier set-up is left if the scroll view
    // isn't found and the method returns early.
    dataList_.clear();
    poolIDList_.clear();
    expandStatusMap_.clear();
    infiniteScrollView_ = Find<InfiniteScrollView2>("InfiniteScrollView");
    if (!infiniteScrollView_) return;
    infiniteScrollView_->RegisterOnRequestAllDataChange({this, &UI_Activity_Content_Reward::OnRequestAllDataChange_});
    infiniteScrollView_->SetUp();
    if (ListKind() == Kind::CheckIn) infiniteScrollView_->poolRange = 2;
    // Each set-up registers the templates again; the pools made before stay registered.
    const Ref<Node> title = Row("Reward_TitleItem"), sub = Row("Reward_SubItem");
    // An id stays at -1 when its template was never registered; GenerateSubItems_ tests for this
    // and leaves titles out.
    if (title) titleItemPoolID_ = infiniteScrollView_->RegistPrefabPool(title);
    // Only the row templates that this kind of list can show are registered: one for check-in, one
    // for designate, two for score.
    if (ListKind() == Kind::CheckIn) {
        if (const Ref<Node> row = Row("Reward_ExpandItem3"))
            expandItem3PoolID_ = infiniteScrollView_->RegistPrefabPool(row);
    } else {
        if (const Ref<Node> row = Row("Reward_ExpandItem1"))
            expandItem1PoolID_ = infiniteScrollView_->RegistPrefabPool(row);
        if (ListKind() == Kind::Score) {
            if (const Ref<Node> row = Row("Reward_ExpandItem2"))
                expandItem2PoolID_ = infiniteScrollView_->RegistPrefabPool(row);
        }
    }
    if (sub) subItemPoolID_ = infiniteScrollView_->RegistPrefabPool(sub);
}

void UI_Activity_Content_Reward::SetUp(int activityID) {
    ActivityContentRewardCtrl& ctrl = ActivityContentRewardCtrl::Instance();
    // The controller has to fill its group map here before GenerateSubItems_ reads it.
    switch (ListKind()) {
        case Kind::CheckIn: ctrl.InitDailyCheckInRewardContentItems(activityID); break;
        case Kind::Designate: ctrl.InitDesignateRewardContentItems(activityID); break;
        case Kind::Score:
            ctrl.InitIntegralRewardContentItems(activityID);
            // Registered before the rank is requested, so the answer has a receiver whenever it
            // comes.
            ActivityContentRankCtrl::Instance().RegisterOnRefreshScrollViewItems(
                {this, &UI_Activity_Content_Reward::RefreshExpandItem2Groups_});
            ActivityContentRankCtrl::Instance().GetMyIntegralRankToUpdateRewardStatus(activityID);
            break;
    }
    // The rows are built without waiting for the rank; RefreshExpandItem2Groups_ updates the
    // bracket rows once their status is known.
    GenerateSubItems_();
}

// Both vectors are emptied together because they are read by the same index.
void UI_Activity_Content_Reward::Clear_() {
    dataList_.clear();
    poolIDList_.clear();
    if (infiniteScrollView_) infiniteScrollView_->Clear();
}

void UI_Activity_Content_Reward::GenerateSubItems_() {
    Clear_();
    bExpandStatus_ = false;
    expandStatusMap_.clear();
    const auto& groups = ActivityContentRewardCtrl::Instance().rewardGroupMap;
    // Every group is entered as collapsed, so a rebuild forgets which rows were open.
    for (const auto& [key, group] : groups) expandStatusMap_[key] = false;
    // ClickHint and OnRequestAllDataChange_ use a row's index as a group key, so whatever this
    // loop adds or leaves out also decides which group they reach.
    for (const auto& [key, group] : groups) {
        const bool open = expandStatusMap_[key];
        const RewardInfoPrefabType kind = group.prefabType;
        if (kind == RewardInfoPrefabType::Reward_TitleItem && titleItemPoolID_ >= 0) {
            dataList_.emplace_back(Reward_TitleItem::Data{group.groupIndex, group.titleText, open});
            poolIDList_.push_back(titleItemPoolID_);
        } else if (kind == RewardInfoPrefabType::Reward_ExpandItem3 && ListKind() == Kind::CheckIn) {
            // The braces fill Data by position. A reordered field has to be reordered here too,
            // since swapping neighbours of one type, such as activityID and groupIndex, would
            // still compile.
            dataList_.emplace_back(Reward_ExpandItem3::Data{group.activityID, group.groupIndex, group.titleText,
                                                            group.vipNum, group.rewardStatusType, group.bonusText, open,
                                                            group.OnClickReceiveBtn});
            poolIDList_.push_back(expandItem3PoolID_);
        } else if (kind == RewardInfoPrefabType::Reward_ExpandItem1 && ListKind() != Kind::CheckIn) {
            dataList_.emplace_back(Reward_ExpandItem1::Data{group.activityID, group.groupIndex, group.titleText,
                                                            group.progressValue, group.progressText,
                                                            group.rewardStatusType, open, group.OnClickReceiveBtn});
            poolIDList_.push_back(expandItem1PoolID_);
        } else if (kind == RewardInfoPrefabType::Reward_ExpandItem2 && ListKind() == Kind::Score) {
            dataList_.emplace_back(Reward_ExpandItem2::Data{group.activityID, group.groupIndex, group.rankingNum,
                                                            group.rankingText, group.titleText, group.rewardStatusType,
                                                            open, group.userOrGuild, group.OnClickReceiveBtn});
            poolIDList_.push_back(expandItem2PoolID_);
        } else {
            // A group whose kind doesn't belong in this list gets no record and no pool id, which
            // keeps the two vectors equally long.
            continue;
        }
        // Collapsed groups and check-in days contribute just their own row.
        if (!open || ListKind() == Kind::CheckIn) continue;
        for (const ActivityReward& reward : group.activityRewardList) {
            dataList_.emplace_back(Reward_SubItem::Data{reward.itemDataList});
            poolIDList_.push_back(subItemPoolID_);
        }
    }
    if (infiniteScrollView_) infiniteScrollView_->InitDataList(dataList_, 0, poolIDList_);
}

void UI_Activity_Content_Reward::OnRequestAllDataChange_(std::any record, int dataIndex) {
    // The range is tested before at(), which would throw on a bad index; ssize gives a signed size
    // to compare with the int.
    if (dataIndex < 0 || dataIndex >= std::ssize(poolIDList_) || !IsExpandPool(poolIDList_.at(dataIndex))) return;
    auto& groups = ActivityContentRewardCtrl::Instance().rewardGroupMap;
    // The open state is stored under the record's groupIndex, while the status goes to the group
    // keyed by the row's index. With matchIndex the two must agree: row 3 with groupIndex 3 writes
    // the status, row 3 with groupIndex 5 changes the open state alone.
    const auto note = [&](int groupIndex, bool open, RewardStatusType status, bool matchIndex) {
        expandStatusMap_[groupIndex] = open;
        const auto group = groups.find(dataIndex);
        if (group == groups.end()) return;
        if (!matchIndex || group->second.groupIndex == groupIndex) group->second.rewardStatusType = status;
    };
    if (const auto* row = std::any_cast<Reward_ExpandItem1::Data>(&record)) {
        note(row->groupIndex, row->bExpand, row->rewardStatusType, true);
    } else if (const auto* bracket = std::any_cast<Reward_ExpandItem2::Data>(&record)) {
        // Brackets pass false, so their status is written without comparing the group's index.
        note(bracket->groupIndex, bracket->bExpand, bracket->rewardStatusType, false);
    } else if (const auto* day = std::any_cast<Reward_ExpandItem3::Data>(&record)) {
        note(day->groupIndex, day->bExpand, day->rewardStatusType, true);
    }
}

// An unknown group counts as collapsed. find is needed because operator[] would insert an entry
// and can't be called in a const method.
bool UI_Activity_Content_Reward::IsExpanded(int groupIndex) const {
    const auto found = expandStatusMap_.find(groupIndex);
    return found != expandStatusMap_.end() && found->second;
}

void UI_Activity_Content_Reward::ResetScrollview() {
    // An empty list has no row 0 to jump to.
    if (infiniteScrollView_ && !dataList_.empty()) infiniteScrollView_->JumpToDataIndex(0);
}

void UI_Activity_Content_Reward::RefreshExpandItem2Groups_(int groupIndex, RewardStatusType status) {
    if (!infiniteScrollView_) return;
    // The scan doesn't stop at the first match, so every bracket row with this groupIndex is
    // updated; records of other types cast to null and are passed over.
    for (int index = 0; index < std::ssize(dataList_); ++index) {
        auto* row = std::any_cast<Reward_ExpandItem2::Data>(&dataList_.at(index));
        if (!row || row->groupIndex != groupIndex) continue;
        // Changes the record held in dataList_. The control on the row is still chosen from the
        // controller's group, so the group has to carry the same status for it to show.
        row->rewardStatusType = status;
        infiniteScrollView_->SetData(dataList_.at(index), index);
    }
}

// The stored records are sent again as they are. What can change is the claim control, which
// SetActiveBtn_ takes from the group; titles and progress come from the records and stay the same.
void UI_Activity_Content_Reward::RedrawRows() {
    if (!infiniteScrollView_) return;
    for (int index = 0; index < std::ssize(dataList_); ++index)
        infiniteScrollView_->SetData(dataList_.at(index), index);
}
