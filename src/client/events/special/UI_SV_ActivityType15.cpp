/*
 * Runs the page of a score event from two sources: the player's points are read directly, while
 * the ranks and the guild's points are requested from RankMgr and come back through
 * GenerateMyRankInfo_. The guild's points go on to SetBox, which sets up the chests and their
 * states. A click on a chest that can open sends a request, whose answer reaches the static
 * GetActivityType15ItemCallback and finds the page by _instance. EnterPage sets _instance and
 * registers that callback; ExitPage clears both.
 */
#include "client/events/special/UI_SV_ActivityType15.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/events/RankMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintItemObject.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_SV_ActivityType15);
REGISTER_COMPONENT(UI_SV_ActivityType15_Content);

namespace {

constexpr TextId kRanking{200030001}, kMyPoints{211024001}, kPersonalRank{211000004}, kGuildRank{211000005};
constexpr TextId kNeedsPoints{211010002}, kOpened{100006022}, kContents{100006020}, kGuildPoints{211024002};
constexpr float kHintWidth = 300;
constexpr TextId kNotOpened{997000011};
constexpr int kBoxOpened = 0;

}  // namespace

void UI_SV_ActivityType15::EnterPage(const ActivityData& aData) {
    _instance = this;
    CurActivityData = aData;
    // The id is shared by all chests and goes out with their requests, so it has to change with
    // the page's activity.
    UI_SV_ActivityType15_Content::_ActivityID = aData.m_ID;
    SysPluginActivity::RegistGetKillTheMonsterReward(
        CoreCallback<&UI_SV_ActivityType15::GetActivityType15ItemCallback>);
    // Activation can run SetUp, which already asks for the ranks, so _instance and the activity
    // must be in place by now; GenerateMyRankInfo_ drops answers for a page that is not _instance.
    GetNode()->SetActive(true);
    // Built at its first showing; an entry after it reads the player's points again, as they may have grown since.
    RefreshContent();
    // SetUp makes the same request but runs only once; on later entries this call brings the ranks
    // up to date.
    GetRankDetailData();
}

void UI_SV_ActivityType15::ExitPage() {
    _instance = nullptr;
    GetNode()->SetActive(false);
    SysPluginActivity::RegistGetKillTheMonsterReward(nullptr);
}

void UI_SV_ActivityType15::OnEnabled() {
    if (CurActivityData && !std::exchange(m_Built, true)) SetUp();
}

void UI_SV_ActivityType15::OnFrame() {
    SetTextIfPresent(LabelRemainTime, ActivityRemainTimeStr());
}

void UI_SV_ActivityType15::SetUp() {
    const ActivityData& data = *CurActivityData;
    LabelRemainTime = FillPosterTop();
    SetTextAt(GetNode(), "Upper/Wid_Rank/Lbl_ActivityReward", Format::GetTextData(kRanking));
    const std::vector<RankingReward> prizes = SysPluginActivity::GetRankingRewardArrayByRankGroup(data.m_RankRewardID1);
    const Ref<Node> table = Find("Upper/Wid_Rank/TableIcon");
    const Ref<Node> source = LoadPart(UIItemIcon::kSmallTemplate);
    // Only the first entry of the ranking rewards is shown, and front() needs a list that is not
    // empty.
    if (!prizes.empty() && table && source) {
        for (const ActivityReward::ItemDataDetail& item : ActivityReward::DropItems(prizes.front().m_DropGroupDataID)) {
            const Ref<Node> node = source->Clone(table);
            PlaceUnder(node, nullptr);
            if (const Ref<UIItemIcon> icon = node->GetComponent<UIItemIcon>()) {
                icon->SetUp();
                icon->SetItemData(item.itemData);
                icon->SetCount(-1);
            }
        }
        if (const Ref<ui::Table> layout = table->GetComponent<ui::Table>()) layout->Reposition();
    }
    if (const Ref<Node> rank = Find("Upper/Wid_Rank/Btn_Rank"))
        ui::Listen(rank).click = {this, &UI_SV_ActivityType15::OnClickRankInfo};
    LabelPersonalPoint = Find<ui::Label>("ActivityAward/Lbl_Points");
    LabelPersonalRank = Find<ui::Label>("ActivityAward/Lbl_PersonalRanking");
    LabelGuildRank = Find<ui::Label>("ActivityAward/Lbl_GuildRanking");
    ShowOwnPoints();
    // The cache starts at the same 0 that SetBox gets below. A first answer of 0 points therefore
    // leaves the chests alone, and any other value sets them again.
    m_GuildPointCache = 0;
    LabelGuildPoint = Find<ui::Label>("ActivityAward/Lbl_GuildPoints");
    ShowGuildPoints(0);
    // Both ranks show a dash until the ranking answers.
    SetTextIfPresent(LabelPersonalRank, Format::Captioned(Format::GetTextData(kPersonalRank), "-"));
    SetTextIfPresent(LabelGuildRank, Format::Captioned(Format::GetTextData(kGuildRank), "-"));
    // Puts the chests up before the guild's score is known: those already taken show as open, the
    // others are judged by a score of 0.
    SetBox(0);
    GetRankDetailData();
}

void UI_SV_ActivityType15::RefreshContent() {
    // ShowOwnPoints reads the activity unchecked; m_Built is set only when there is one, so it
    // guards that access as well.
    if (m_Built) ShowOwnPoints();
}

void UI_SV_ActivityType15::ShowOwnPoints() {
    int score = 0, taken = 0;
    SysPluginActivity::GetActivityScoreStatus(CurActivityData->m_ID, score, taken);
    SetTextIfPresent(LabelPersonalPoint, Format::Captioned(Format::GetTextData(kMyPoints), Format::ValueFormat(score)));
}

void UI_SV_ActivityType15::GetRankDetailData() {
    RankMgr& ranks = RankMgr::Instance();
    // Registered before the requests, so that the handler is there however soon an answer comes.
    ranks.RegisterOnGenerateMyRankInfo({this, &UI_SV_ActivityType15::GenerateMyRankInfo_});
    const Maybe<UserMapInfo> map = SysPluginGalaxy::GetUserMapInfo();
    // Without map information no request goes out and the rank labels keep their present text.
    if (!map || !CurActivityData) return;
    const int sortType = SysPluginActivity::GetScoreActivitySortType(CurActivityData->m_ID);
    // Both requests use the same sort type; the target alone tells the player's answer from the
    // guild's in GenerateMyRankInfo_.
    ranks.GetRankDetail(map->map_id, sortType, PERSONAL, ONLY_ME, 0);
    ranks.GetRankDetail(map->map_id, sortType, GUILD, ONLY_ME, 0);
}

void UI_SV_ActivityType15::GenerateMyRankInfo_(int sortType, int target) {
    // ExitPage does not take this handler back from RankMgr, so an answer can still arrive for a
    // page that has been left.
    if (_instance.Get() != this) return;
    const ClassifyMyRankData* own = RankMgr::Instance().GetClassifyMyRankData(sortType, target);
    if (!own || !own->myRankingData) return;
    const RankingData& row = *own->myRankingData;
    // A rank counts only together with points: rank 7 with 500 points shows "7", rank 7 with 0
    // points shows "-".
    const std::string rank = row.value != 0 && row.rank != 0 ? std::to_string(row.rank) : "-";
    if (target == GUILD) {
        SetTextIfPresent(LabelGuildRank, Format::Captioned(Format::GetTextData(kGuildRank), rank));
        // The chests are set again only when the points differ from the last answer. Going from 0
        // to 1200 calls SetBox, a second answer of 1200 does not; the label is written either way.
        if (row.value != m_GuildPointCache) {
            m_GuildPointCache = row.value;
            SetBox(row.value);
        }
        ShowGuildPoints(row.value);
    } else if (target == PERSONAL) {
        SetTextIfPresent(LabelPersonalRank, Format::Captioned(Format::GetTextData(kPersonalRank), rank));
    }
}

void UI_SV_ActivityType15::ShowGuildPoints(int64_t points) {
    SetTextIfPresent(LabelGuildPoint, Format::Text(kGuildPoints, Format::ValueFormat(points)));
}

void UI_SV_ActivityType15::SetBox(uint32_t score) {
    m_boxList.clear();
    if (!CurActivityData) return;
    const ActivityData& data = *CurActivityData;
    for (int index = 0; index < kBoxes; ++index) {
        // The component is added on the first call and reused afterwards, so repeated calls set
        // the same chests again. The nodes with indices 0 to 3 must exist under the table.
        const Ref<UI_SV_ActivityType15_Content> box =
            Child(Format::Fill("ActivityAward/RewardChest/Table/Btn_TreasureChest ({0})", index))
                ->GetOrAddComponent<UI_SV_ActivityType15_Content>();
        box->SetUp(index, data.m_Integral.at(index), data.m_DropGroupID.at(index));
        m_boxList.push_back(box);
        // A taken reward is tested before the score, so an opened chest stays open whatever the
        // points. With thresholds 100, 500, 1000 and 2000, a score of 600 and the first reward
        // taken, the states are Open, CanOpen, CanNotOpen, CanNotOpen.
        EBoxState state = CanNotOpen;
        if (SysPluginActivity::IsKillTheMonsterRewardGot(data.m_ID, index)) {
            state = Open;
        } else if (static_cast<int64_t>(score) >= data.m_Integral.at(index)) {
            state = CanOpen;
        }
        box->SetItemState(state);
    }
}

void UI_SV_ActivityType15::GetActivityType15ItemCallback(int activityID, int result, int index) {
    const Ref<UI_SV_ActivityType15> page = _instance;
    // An answer that comes after the page was left, or that belongs to another activity, is
    // dropped without a message.
    if (!page || !page->CurActivityData || activityID != page->CurActivityData->m_ID) return;
    // A refusal leaves the chest's state as it was, so it can be clicked again.
    if (result != kBoxOpened) return Msg::ShowRefusal(kNotOpened, result);
    if (index >= 0 && index < std::ssize(page->m_boxList)) page->m_boxList.at(index)->SetItemState(Open);
    RewardMgr::ShowDrop(page->CurActivityData->m_DropGroupID.at(std::clamp(index, 0, kBoxes - 1)));
    if (UI_SV_Activity::instance) UI_SV_Activity::instance->RefreshRedPoint(false, -1);
}

// Works from the activity id alone, so it needs no open page.
int UI_SV_ActivityType15::GetRewardRedPoint(int aActivityID) {
    return ReadyScoreRewards(aActivityID);
}

// A chest

void UI_SV_ActivityType15_Content::SetUp(int idx, int score, int dropGroupID) {
    SetTextAt(GetNode(), "Lbl_Integral", Format::ValueFormat(score));
    SpriteBox = Find<ui::Sprite>("Icon");
    GoReceived = Find("Receiv");
    // The light is not part of the chest's own node: it sits beside the table that holds the
    // chests and is matched by index, so chest 2 looks for "Treasure_Light2" two levels up.
    const Ref<Node> table = GetNode()->Parent();
    const Ref<Node> chests = table ? table->Parent() : nullptr;
    GoTreasureLight = chests ? chests->Find("Treasure_Light" + std::to_string(idx)) : nullptr;
    m_Idx = idx;
    m_Score = score;
    m_DropGroupID = dropGroupID;
    ui::Listen(GetNode()).click = {this, [this](Ref<Node>) { OnClickItem(); }};
}

// Sets the look and, through m_State, what the next click does. At most one of the two marks is
// visible: the received mark for Open, the light for CanOpen, neither for CanNotOpen.
void UI_SV_ActivityType15_Content::SetItemState(UI_SV_ActivityType15::EBoxState state) {
    if (SpriteBox) SpriteBox->SetSprite(kSpriteNames.at(std::clamp(m_Idx, 0, 3)));
    ShowIfPresent(GoReceived, state == UI_SV_ActivityType15::Open);
    ShowIfPresent(GoTreasureLight, state == UI_SV_ActivityType15::CanOpen);
    m_State = state;
}

void UI_SV_ActivityType15_Content::OnClickItem() {
    switch (m_State) {
        case UI_SV_ActivityType15::CanNotOpen:
            Msg::Show(Format::Text(kNeedsPoints, Format::ValueFormat(m_Score)));
            ShowHint();
            break;
        // The state does not change here; the chest turns to Open only when
        // GetActivityType15ItemCallback reports success.
        case UI_SV_ActivityType15::CanOpen: SysPluginActivity::GetKillTheMonsterReward(_ActivityID, m_Idx); break;
        case UI_SV_ActivityType15::Open:
            Msg::Show(kOpened);
            ShowHint();
            break;
    }
}

void UI_SV_ActivityType15_Content::ShowHint() {
    if (!PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    // The caption line comes first, then one line for each drop that has item data; without the
    // line template the caption stands alone.
    std::vector<Ref<Node>> lines{HintLabelItem::Create(Format::GetTextData(kContents), kHintWidth)->GetNode()};
    const Ref<Node> source = LoadPart("UI/Common/Hint/Item/HintItemObject");
    for (const ActivityReward::ItemDataDetail& item : ActivityReward::DropItems(m_DropGroupID)) {
        if (!item.itemData || !source) continue;
        const Ref<Node> line = source->Clone();
        const Ref<HintItemObject> object = line->GetOrAddComponent<HintItemObject>();
        object->SetUp();
        object->SetLabelColor(Color::Black());
        object->SetItemData(*item.itemData, item.count);
        lines.push_back(line);
    }
    const Vec3 at = SpriteBox ? SpriteBox->GetNode()->Position() : GetNode()->Position();
    PopWindowManager::instance->hintWindow->PopUp(at, lines, ui::Pivot::Left, true);
}

void UI_SV_ActivityType15::OnClickRankInfo(Ref<Node>) {
    if (UI_SV_Activity::instance && CurActivityData) UI_SV_Activity::instance->Show_UI_Ranking(*CurActivityData);
}
