/*
 * Fills and drives one row of a troop list: a member of a rally or of a reinforcement team, or a
 * single troop handed over directly. OnDataChange and SetTroopDetailsGroup both store the entry
 * through ObjectToData, which binds the buttons for its use, and then fill the widgets with
 * SetExpandItem. From then on OnFrame follows the march through the entry's time controller, a
 * poll rereads the ship total once a second, and construction and mining rows repeat a step of
 * their own. Taps and answers write their result into the shared entry m_Data, and where the
 * layout depends on it they ask the list to rebuild.
 */
#include "client/fleet/troops/details/UITroopDetailsExpandItem.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/rally/RallyInfoTimeCtrl.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoTimeCtrl.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/fleet/troops/UITroopInfoIconPairHero.h"
#include "client/fleet/troops/details/HintChangeLeaderItem.h"
#include "client/fleet/troops/details/UITroopDetailsMain.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UITroopDetailsExpandItem);

namespace {

using engine::Tween;
using engine::Tweens;
using UseIn = TroopDetailsEnums::ExpandItemUseIn;
using Show = ReinforceInfoEnums::ReinforceShow;
using RallyStatus = RallyInfoEnums::RallyStatus;
using ReinforceStatus = ReinforceInfoEnums::ReinforceStatus;

constexpr std::string_view kLordPath = "UI/IconLord/IconLord";
constexpr std::string_view kHeroPath = "UI/IconHero/IconHero";
constexpr std::string_view kPairHeroPath = "UI/IconHero/IconPairHero";
constexpr std::string_view kBackBtnPath = "UI/Common/BackBtn";
constexpr std::string_view kChangeLeaderPath = "UI/Common/Hint/Item/HintChangeLeaderItem";

/// A captain's level before the name, as the reports and the captains' icons write it: "Lv.3".
constexpr TextId kCaptainLevel{100006009};
constexpr TextId kShips{101000031};
constexpr TextId kArrived{201020013};
constexpr TextId kArrivingIn{201020006};
constexpr TextId kMined{208040013};
constexpr TextId kKickTitle{100005002};
// Takes the player's name as its argument, unlike the question for a team member below, which is
// shown as it stands.
constexpr TextId kKickRallyMember{201020016};
constexpr TextId kKickTeamMember{201030009};
constexpr TextId kKicked{201020028};
constexpr TextId kOk{100004001};
constexpr TextId kCancel{100004002};
constexpr TextId kNoLeadAuthority{201030015};
constexpr TextId kLeadsAlready{201030019};
constexpr TextId kNotArrivedYet{201030018};

// Looked up against the viewer's guild job. It gates both sending another member's troop back and
// handing over the lead.
constexpr int kGarrisonAuthority = 13;
// The key under which SysPluginData holds the rate, not the rate itself.
constexpr int kCoinsPerSecondConstant = 2428;
// Given to both halves of the pair icon, whatever frame type the two captains have; a lone captain
// keeps the frame from his own item info.
constexpr int kFrameYellow = 5;
/// A remaining time this large comes from a difference that wrapped: the march is there.
constexpr uint32_t kWrappedTime = 4'000'000'000u;
constexpr int kDay = 24 * 60 * 60;
/// Where the hint opens, in the units of the interface.
constexpr float kLeaderHintRight = 10, kLeaderHintUp = 38;

bool IsSelf(int64_t playerID) {
    return playerID == SysPluginPlayer::GetUserID();
}

// An id below 1 means an empty captain slot and gives an empty string, so the caller needs no test
// of its own for the first captain.
std::string CaptainText(int id, int level, const std::string& name) {
    return id >= 1 ? Format::Fill(Format::GetTextData(kCaptainLevel), level) + " " + name : std::string();
}

// Splits off whole days, since only the rest of the day goes through the time format. 90061
// seconds give 90061 / 86400 = 1 day and a rest of 3661, so the text is "1." followed by the
// formatted 3661; below 86400 there is no day part.
std::string StayText(uint32_t seconds) {
    const int sec = static_cast<int>(seconds % kDay);
    const std::string time = Format::ConvertToTimeFormat(sec);
    return seconds >= kDay ? std::to_string(seconds / kDay) + "." + time : time;
}

}  // namespace

void UITroopDetailsExpandItem::SetUp() {
    RegisterOnDataChange({this, &UITroopDetailsExpandItem::OnDataChange});
    GuildManager::RegisterOnQueryRallyMemberShipInfoCompletByPlayerID(
        {this, &UITroopDetailsExpandItem::RefreshRallyMemberShipInfoOverrideAllDataChange});
    InitExpandItem();
}

// Looks up the row's nodes and clones the shared icon and button parts under their anchors. Each
// clone is made only while its pointer is still empty, so a second call does not stack another
// copy. A missing anchor or part leaves the pointer null, which is why the filling methods test
// before they use it.
void UITroopDetailsExpandItem::InitExpandItem() {
    m_LeaderIconObj = Find("LeaderIcon");
    m_HeadObj = Find("Head");
    m_PlayerNameLabel = Find<ui::Label>("PlayerNameLabel");
    m_OneHeroObj = Find("Hero/One");
    m_TwoHeroObj = Find("Hero/Two");
    m_HeroInfoLabel = Find<ui::Label>("HeroInfoLabel");
    m_ShipCountLabel = Find<ui::Label>("ShipCountLabel");
    m_ArriveHintLabel = Find<ui::Label>("ArriveHintLabel");
    m_BackBtn1Obj = Find("BackBtn");
    m_ExpandBtnObj = Find("ExpandBtn");
    m_ExpandBtn = Find<ButtonEvent>("ExpandBtn");
    m_ExpandIcon = Find("ExpandBtn/Icon");
    m_ChangeLeaderBtnObj = Find("ChangeLeaderBtn");
    m_ChangeLeaderBtn = Find<ButtonEvent>("ChangeLeaderBtn");
    m_GuildCointObj = Find("GuildCoin");
    m_StayTimeObj = Find("Time");
    m_ProgressBarObj = Find("ArriveProgress");
    m_HintChangeLeaderItemPrefabObj = LoadPart(kChangeLeaderPath);
    if (m_OneHeroObj && !m_IconHeroObj) {
        if (const Ref<Node> prefab = LoadPart(kHeroPath)) {
            m_IconHeroObj = prefab->Clone(m_OneHeroObj);
            PlaceUnder(m_IconHeroObj, nullptr);
            m_IconHero = m_IconHeroObj->Child<UITroopInfoIconHero>(".");
            m_IconHero->SetUp();
            m_IconHero->SetDepth(205);
        }
    }
    if (m_TwoHeroObj && !m_IconPairHeroObj) {
        if (const Ref<Node> prefab = LoadPart(kPairHeroPath)) {
            m_IconPairHeroObj = prefab->Clone(m_TwoHeroObj);
            PlaceUnder(m_IconPairHeroObj, nullptr);
            m_IconPairHero = m_IconPairHeroObj->Child<UITroopInfoIconPairHero>(".");
            m_IconPairHero->SetUp();
            m_IconPairHero->SetDepth(205);
        }
    }
    if (m_BackBtn1Obj && !m_BackBtn2Obj) {
        if (const Ref<Node> prefab = LoadPart(kBackBtnPath)) {
            m_BackBtn2Obj = prefab->Clone(m_BackBtn1Obj);
            PlaceUnder(m_BackBtn2Obj, nullptr);
            if (const Ref<ui::Sprite> face = m_BackBtn2Obj->Find<ui::Sprite>("btn_blue")) face->SetDepth(222);
            if (const Ref<ui::Sprite> icon = m_BackBtn2Obj->Find<ui::Sprite>("Icon")) icon->SetDepth(223);
            // The clone stays active for good; showing and hiding is done on its parent
            // m_BackBtn1Obj in SetShowBackBtn.
            m_BackBtn2Obj->SetActive(true);
        }
    }
    // The click component sits on the clone's own root when the part was loaded; otherwise the row
    // falls back to the one on the anchor node.
    m_BackBtn = m_BackBtn2Obj ? m_BackBtn2Obj->Find<ButtonEvent>(".") : Find<ButtonEvent>("BackBtn");
}

// Entry point for rows that belong to a list. The boxed value must be a Shared<Data>, because
// std::any_cast throws on any other type. The previous entry is kept so that
// RefreshReinforceMovObjInfo can tell a refill with the same entry from a new one.
void UITroopDetailsExpandItem::OnDataChange() {
    if (!data.has_value()) return;
    m_PrevData = m_Data;
    ObjectToData(std::any_cast<Shared<Data>>(data));
    SetExpandItem(m_Data);
}

// The use has to be stored before the buttons are bound, because DetectExpandItemBtns picks the
// handlers by it.
void UITroopDetailsExpandItem::ObjectToData(const Shared<Data>& entry) {
    m_Data = entry;
    m_ExpandItemUseIn = entry->m_ExpandItemUseIn;
    DetectExpandItemBtns();
}

Shared<UITroopDetailsExpandItem::Data> UITroopDetailsExpandItem::ChangeTroopDetailsGroupToData(
    const TroopDetailsGroup& group) {
    Shared<Data> entry = TroopDetailsMgr::GetTroopDetailsExpandItemData(group, false);
    // RefreshReinforceOverrideAllDataChange tests this callback before calling it, so null simply
    // skips the group map refresh for such a row.
    entry->m_RefreshTroopDetailsGroupMapCallback = nullptr;
    return entry;
}

// Entry point for a row that is handed its troop directly. The group itself is kept as well, since
// the ship poll falls back on it when the entry's reinforcement kind is NULL_. The lord query is
// not waited for: the row is filled at once, and DetectIcon adds the head when the lord id is
// known.
void UITroopDetailsExpandItem::SetTroopDetailsGroup(const TroopDetailsGroup& group) {
    m_TroopDetailsGroup = group;
    Unawaited(SysPluginLord::QueryLordDetail(group.m_PlayerID,
                                             CoreCallback<&UITroopDetailsExpandItem::OnRespQueryLordDetail>));
    m_PrevData = m_Data;
    ObjectToData(ChangeTroopDetailsGroupToData(group));
    SetExpandItem(m_Data);
}

// The query is given this function without a row, so the answer is passed on to the main window
// instead of being applied here.
void UITroopDetailsExpandItem::OnRespQueryLordDetail() {
    UITroopDetailsMain::OnRespQueryLordDetail();
}

// Both buttons must exist, otherwise neither is bound. The two back buttons of a reinforcement
// differ in what they do: the managed one removes a team member, the normal one hands the march to
// a callback. Likewise a normal row expands through its own callback, while the other two go
// through the list.
void UITroopDetailsExpandItem::DetectExpandItemBtns() {
    if (!m_BackBtn || !m_ExpandBtn) return;
    switch (m_ExpandItemUseIn) {
        case UseIn::RALLY:
            m_BackBtn->RegisterOnClickBtn({this, &UITroopDetailsExpandItem::OnClickRallyBackBtn});
            m_ExpandBtn->RegisterOnClickBtn({this, &UITroopDetailsExpandItem::OnClickOverrideExpandBtn});
            return;
        case UseIn::MANAGE_REINFORCE:
            m_BackBtn->RegisterOnClickBtn({this, &UITroopDetailsExpandItem::OnClickManageReinforceBackBtn});
            m_ExpandBtn->RegisterOnClickBtn({this, &UITroopDetailsExpandItem::OnClickOverrideExpandBtn});
            return;
        case UseIn::NORMAL_REINFORCE:
            m_BackBtn->RegisterOnClickBtn({this, &UITroopDetailsExpandItem::OnClickNormalBackBtn});
            m_ExpandBtn->RegisterOnClickBtn({this, &UITroopDetailsExpandItem::OnClickNormalExpandBtn});
            return;
        case UseIn::NULL_: return;
    }
}

// Filling

void UITroopDetailsExpandItem::SetExpandItem(const Shared<Data>& entry) {
    // Several steps below depend on their order: SetGuildCoin multiplies the seconds that
    // SetStayTime has just worked out, and SetRepeat comes last so that the repeats continue from
    // a row already filled. The ship count is not written here but by the poll.
    if (!entry) return;
    SetShowLeaderIcon();
    if (m_PlayerNameLabel) m_PlayerNameLabel->SetText(entry->m_PlayerName);
    SetIconLord();
    SetStayTime();
    SetGuildCoin();
    SetHeroInfoLabel();
    DetectIconHero();
    StartShipCountPoll();
    SetShowBackBtn();
    SetShowExpandBtn();
    SetShowChangeLeaderBtn();
    SetShowMiningProgress();
    SetRepeat();
}

void UITroopDetailsExpandItem::SetShowLeaderIcon() {
    ShowIfPresent(m_LeaderIconObj, m_Data->m_IsLeader && m_Data->m_ReinforceShow == Show::NORMAL &&
                                       m_ExpandItemUseIn == UseIn::MANAGE_REINFORCE);
}

void UITroopDetailsExpandItem::SetIconLord() {
    if (m_HeadObj && !m_IconLordObj) {
        if (const Ref<Node> prefab = LoadPart(kLordPath)) {
            m_IconLordObj = prefab->Clone(m_HeadObj);
            PlaceUnder(m_IconLordObj, nullptr);
            // Stays hidden until DetectIcon knows which lord's head to show.
            m_IconLordObj->SetActive(false);
            m_IconLord = m_IconLordObj->Child<Lord_Head>(".");
            m_IconLord->SetUp();
            m_IconLord->SetDepth(202);
        }
    }
    DetectIcon();
}

// Runs on every frame as well as on filling, because the player's lord id may enter the map later.
// Comparing with m_ShownLordID keeps the image from being set again on each of those frames.
void UITroopDetailsExpandItem::DetectIcon() {
    if (!m_Data || !m_IconLord) return;
    const auto lord = RallyInfoMgr::m_PlayerLordIDMap.find(m_Data->m_PlayerID);
    if (lord == RallyInfoMgr::m_PlayerLordIDMap.end() || lord->second == m_ShownLordID) return;
    m_ShownLordID = lord->second;
    m_IconLord->SetImgHead(m_Data->m_PlayerID, lord->second, false);
    m_IconLordObj->SetActive(true);
}

void UITroopDetailsExpandItem::SetHeroInfoLabel() {
    if (!m_HeroInfoLabel) return;
    std::string text = CaptainText(m_Data->m_Hero1ID, m_Data->m_Hero1Lv, m_Data->m_Hero1Name);
    if (m_Data->m_Hero2ID >= 1) text += " / " + CaptainText(m_Data->m_Hero2ID, m_Data->m_Hero2Lv, m_Data->m_Hero2Name);
    m_HeroInfoLabel->SetText(text);
}

// One captain uses the single icon, two use the pair icon. Without a first captain both anchors
// are hidden, even if a second id is set, and no icon is touched.
void UITroopDetailsExpandItem::DetectIconHero() {
    const bool first = m_Data->m_Hero1ID >= 1, second = m_Data->m_Hero2ID >= 1;
    ShowIfPresent(m_OneHeroObj, first && !second);
    ShowIfPresent(m_TwoHeroObj, first && second);
    if (!first) return;
    const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    const FormatInfoHeroItemInfo one = heroes.GetNormalHeroFormatInfoHeroItemInfo(m_Data->m_Hero1ID);
    if (!second) {
        if (!m_IconHero) return;
        m_IconHero->SetIcon(one.m_IconName);
        m_IconHero->SetBgSpirte(one.m_BgType);
        m_IconHero->SetFrameSprite(one.m_FrameType);
        return;
    }
    if (!m_IconPairHero) return;
    const FormatInfoHeroItemInfo two = heroes.GetNormalHeroFormatInfoHeroItemInfo(m_Data->m_Hero2ID);
    m_IconPairHero->SetBgSpirte(one.m_BgType, two.m_BgType);
    m_IconPairHero->SetFrameSprite(kFrameYellow, kFrameYellow);
    m_IconPairHero->SetIconPair(one.m_IconName, two.m_IconName);
}

// Ship totals

void UITroopDetailsExpandItem::StartShipCountPoll() {
    // One poll a row: a row that is filled again drops the poll of what it showed before.
    m_ShipCountPoll.Kill();
    if (m_Data->m_ReinforceInfoTimeCtrl) {
        // The entry is captured as it was when the poll began, so the lookup keeps using that
        // entry's group key; the poll then compares the result with the current m_Data before it
        // writes anything. The id lets OnDisabled stop the poll without this handle.
        m_ShipCountPoll =
            Tween::Every(1, {this, [this, started = m_Data] { PollReinforceShipCount(started); }}).Id(kReinforcePollID);
    } else if (m_Data->m_RallyTimeCtrl) {
        m_ShipCountPoll =
            Tween::Every(1, {this, [this, started = m_Data] { PollRallyShipCount(started); }}).Id(kRallyPollID);
    }
}

// Fetches the group afresh from where this kind of reinforcement keeps it, then writes the total
// only if the group still describes the march on show.
void UITroopDetailsExpandItem::PollReinforceShipCount(Shared<Data> started) {
    Maybe<TroopDetailsGroup> group;
    switch (started->m_ReinforceShow) {
        case Show::NORMAL:
            // A normal reinforcement of a player's base is read from the viewer's own troop
            // groups; other targets fall through to the group map.
            if (started->m_ObjType == ObjectType::PLAYER_BASE) {
                group = ReinforceInfoMgr::Instance().GetTroopDetailsGroupByMine();
                break;
            }
            [[fallthrough]];
        case Show::MANAGE:
        case Show::BE_RALLY:
        case Show::CONSTRUCT:
        case Show::MINING:
            group = TroopDetailsMgr::Instance().GetTroopDetailsGroupMapByGroupIndex(started->m_GroupIndex);
            break;
        // Without a kind there is nothing to look up, so the group given to SetTroopDetailsGroup,
        // or the last one polled, is used again.
        case Show::NULL_: group = m_TroopDetailsGroup; break;
    }
    // The group key alone does not prove identity, as the map can hold another troop under it by
    // now. The march id does for team members; rally groups have a march id of 0, so the rally
    // poll compares player ids instead.
    if (!group || !m_Data || group->m_MovObjID != m_Data->m_MovObjID) return;
    m_TroopDetailsGroup = group;
    SetShipCountLabel(group->m_ShipCount);
}

void UITroopDetailsExpandItem::PollRallyShipCount(Shared<Data> started) {
    const Maybe<TroopDetailsGroup> group =
        TroopDetailsMgr::Instance().GetTroopDetailsGroupMapByGroupIndex(started->m_GroupIndex);
    if (!group || !m_Data || group->m_PlayerID != m_Data->m_PlayerID) return;
    m_TroopDetailsGroup = group;
    SetShipCountLabel(group->m_ShipCount);
}

void UITroopDetailsExpandItem::SetShipCountLabel(int count) {
    if (m_ShipCountLabel)
        m_ShipCountLabel->SetText(Format::Captioned(Format::GetTextData(kShips), Format::ValueFormat(count)));
}

// Buttons shown

void UITroopDetailsExpandItem::SetShowBackBtn() {
    if (!m_BackBtn1Obj) return;
    if (!m_Data) return m_BackBtn1Obj->SetActive(false);
    const bool own = IsSelf(m_Data->m_PlayerID);
    const int state = m_Data->m_MoveState;
    const Show show = m_Data->m_ReinforceShow;
    switch (m_ExpandItemUseIn) {
        case UseIn::RALLY:
            // The leader mark of a rally entry speaks of the viewer, so this reads: the viewer
            // opened the rally, this row is someone else's troop, and the rally as a whole has not
            // gone past PREPARE or WAIT.
            return m_BackBtn1Obj->SetActive(
                !own && m_Data->m_IsLeader &&
                (m_CurrFullRallyStatus == RallyStatus::PREPARE || m_CurrFullRallyStatus == RallyStatus::WAIT));
        case UseIn::MANAGE_REINFORCE:
            // Workers and miners can be called back by their owner alone, whatever the march
            // state.
            if (show == Show::CONSTRUCT || show == Show::MINING) return m_BackBtn1Obj->SetActive(own);
            if (show == Show::NORMAL) {
                // A guild job with the garrison authority may send back other players' troops too,
                // both those already there and those still on their way.
                const bool may = own || GuildManager::CheckJobAuthority(kGarrisonAuthority, GuildManager::GetSelfJob());
                return m_BackBtn1Obj->SetActive(may &&
                                                (state == FreeGoState::IN_SUPPORT || state == FreeGoState::GO_SUPPORT));
            }
            if (show == Show::MANAGE) return m_BackBtn1Obj->SetActive(state == FreeGoState::IN_SUPPORT);
            // The remaining kinds leave the button as it was.
            return;
        case UseIn::NORMAL_REINFORCE:
            if (show == Show::CONSTRUCT || show == Show::MINING) return m_BackBtn1Obj->SetActive(own);
            return m_BackBtn1Obj->SetActive(state == FreeGoState::IN_SUPPORT);
        case UseIn::NULL_: return;
    }
}

void UITroopDetailsExpandItem::SetShowExpandBtn() {
    if (m_ExpandIcon) m_ExpandIcon->SetLocalEuler({0, 0, m_Data->m_IsExpand ? 90.0f : 270.0f});
}

void UITroopDetailsExpandItem::SetShowChangeLeaderBtn() {
    if (!m_ChangeLeaderBtnObj) return;
    const bool shown = m_Data->m_ReinforceShow == Show::NORMAL && m_ExpandItemUseIn == UseIn::MANAGE_REINFORCE;
    // A hidden button is given an empty action, so a row reused for another kind does not keep the
    // handler of its earlier use.
    if (m_ChangeLeaderBtn)
        m_ChangeLeaderBtn->RegisterOnClickBtn(shown ? Action<>{this, &UITroopDetailsExpandItem::OnClickChangeLeaderBtn}
                                                    : Action<>{});
    m_ChangeLeaderBtnObj->SetActive(shown);
}

// Construction and mining

void UITroopDetailsExpandItem::SetStayTime() {
    ShowIfPresent(m_StayTimeObj, false);
    if (m_Data->m_ReinforceShow != Show::CONSTRUCT) return;
    m_PlayerID = m_Data->m_PlayerID;
    m_ObjectID = m_Data->m_ObjID;
    const uint32_t start = ReinforceInfoMgr::Instance().GetConstructionWorkerStartTime(m_ObjectID, m_PlayerID);
    const uint32_t now = SysPlugin::GetServerTime();
    // The subtraction is unsigned, so a start that lies ahead of the server time has to be caught:
    // start 105 at time 100 gives 0, not a wrapped 4294967291.
    if (start != 0) m_StaySecond = now > start ? now - start : 0;
    if (m_StaySecond == 0 || !m_StayTimeObj) return;
    if (const Ref<ui::Label> label = m_StayTimeObj->Find<ui::Label>("Label")) label->SetText(StayText(m_StaySecond));
    m_StayTimeObj->SetActive(true);
}

// Relies on m_StaySecond from SetStayTime, which must run first, as it does both on filling and in
// the repeat.
void UITroopDetailsExpandItem::SetGuildCoin() {
    ShowIfPresent(m_GuildCointObj, false);
    if (m_Data->m_ReinforceShow != Show::CONSTRUCT || m_StaySecond == 0 || !m_GuildCointObj) return;
    const auto perSecond = static_cast<uint64_t>(SysPluginData::GetModulusValue(kCoinsPerSecondConstant));
    if (const Ref<ui::Label> label = m_GuildCointObj->Find<ui::Label>("Label"))
        label->SetText(std::to_string(perSecond * m_StaySecond));
    m_GuildCointObj->SetActive(true);
}

void UITroopDetailsExpandItem::RepeatToSetTimeAndGuildIcon() {
    if (!m_Data) return;
    SetStayTime();
    SetGuildCoin();
}

void UITroopDetailsExpandItem::SetShowMiningProgress() {
    if (m_Data->m_ReinforceShow == Show::MINING) {
        // Kept apart from the entry because the repeated step takes no argument and reads the
        // player from here.
        m_PlayerID = m_Data->m_PlayerID;
        // Called once directly, so the bar is right from the start instead of waiting for the
        // first repeat.
        RepeatToSetProgressBar();
        return;
    }
    ShowIfPresent(m_ArriveHintLabel, true);
    ShowIfPresent(m_ProgressBarObj, false);
}

// The mining progress is known for the viewing player alone, so other players' rows keep the
// arrival hint. The three values are filled by the check, which the short-circuit skips for those
// rows; hint and bar are shown in turn, not together.
void UITroopDetailsExpandItem::RepeatToSetProgressBar() {
    std::string amount, time;
    float ratio = 0;
    const bool mining =
        IsSelf(m_PlayerID) && GuildBuildingUIManager::Instance().CheckIfInGuildResMining(amount, time, ratio);
    ShowIfPresent(m_ArriveHintLabel, !mining);
    ShowIfPresent(m_ProgressBarObj, mining);
    if (!mining || !m_ProgressBarObj) return;
    if (const Ref<ui::ProgressBar> bar = m_ProgressBarObj->Find<ui::ProgressBar>("Bar")) bar->SetValue(ratio);
    if (const Ref<ui::Label> label = m_ProgressBarObj->Find<ui::Label>("ArriveLabel")) label->SetText(amount);
}

void UITroopDetailsExpandItem::CancelRepeats() {
    CancelCall(&UITroopDetailsExpandItem::RepeatToSetProgressBar);
    CancelCall(&UITroopDetailsExpandItem::RepeatToSetTimeAndGuildIcon);
}

void UITroopDetailsExpandItem::SetRepeat() {
    // Both repeats are dropped before one is started. Otherwise each refill would add another, and
    // a row that turns from mining to construction would go on updating the mining bar.
    CancelRepeats();
    if (m_Data->m_ReinforceShow == Show::MINING)
        CallRepeating(1, 1, &UITroopDetailsExpandItem::RepeatToSetProgressBar);
    else if (m_Data->m_ReinforceShow == Show::CONSTRUCT)
        CallRepeating(1, 1, &UITroopDetailsExpandItem::RepeatToSetTimeAndGuildIcon);
}

// Every frame

void UITroopDetailsExpandItem::OnFrame() {
    if (!m_Data) return;
    DetectIcon();
    RefreshReinforceMovObjInfo();
    DetectFullRallyStatus();
    DetectArriveStatus();
    SetShowBackBtn();
}

// Reads the status of the whole rally, which decides about the back button; DetectArriveStatus
// works out the status of this one troop. If a lookup fails, the last known status stays.
void UITroopDetailsExpandItem::DetectFullRallyStatus() {
    if (!m_Data || m_ExpandItemUseIn != UseIn::RALLY || !m_Data->m_RallyTimeCtrl) return;
    const Maybe<RallyInfo> rally = m_Data->m_RallyTimeCtrl->GetSelectRallyInfo();
    if (!rally) return;
    if (const auto item = RallyInfoMgr::Instance().GetRallyInfoWarItemInfoByRallyID(rally->rally_id))
        m_CurrFullRallyStatus = item->m_CurrFullRallyStatus;
}

// An arrived troop gets the arrival text whatever time remains, and one that neither marches nor
// has arrived gets an empty text. While marching, 75 seconds left show the countdown, but 0 shows
// the arrival text at once, and so does an overshoot: 100 - 105 in 32 unsigned bits is 4294967291,
// above kWrappedTime.
std::string UITroopDetailsExpandItem::MarchText(bool arrived, bool marching, uint32_t remain, bool mining) const {
    const std::string there = Format::GetTextData(mining ? kMined : kArrived);
    if (arrived) return there;
    if (!marching) return {};
    if (remain >= 1 && remain < kWrappedTime)
        return Format::GetTextData(kArrivingIn) + " " + Format::ConvertToTimeFormat(static_cast<int>(remain));
    return there;
}

void UITroopDetailsExpandItem::DetectArriveStatus() {
    if (!m_Data) return;
    if (m_ExpandItemUseIn == UseIn::RALLY && m_Data->m_RallyTimeCtrl) {
        RallyInfoTimeCtrl& clock = *m_Data->m_RallyTimeCtrl;
        m_SelectRallyInfo = clock.GetSelectRallyInfo();
        m_SelectGuildAttackByInfo = clock.GetSelectGuildAttackByInfo();
        const auto created = static_cast<uint32_t>(m_Data->m_CreateTime),
                   moving = static_cast<uint32_t>(m_Data->m_MoveTime);
        // Reset before the lookup, so that a rally that can no longer be found gives an empty hint
        // instead of the last countdown.
        m_CurrTroopRallyStatus = RallyStatus::NULL_;
        m_RemainTime = 0;
        if (m_SelectRallyInfo) {
            // The controller works out the status here and hands it over in the next call, so the
            // two must stay in this order. An attack on the guild, below, gets its status straight
            // from the detecting call.
            clock.DetectSelectRallyStatus(created, moving);
            m_CurrTroopRallyStatus = clock.GetSelectRallyStatus();
            m_RemainTime = clock.GetRemainTime(created, moving);
        } else if (m_SelectGuildAttackByInfo) {
            m_CurrTroopRallyStatus = clock.DetectSelectBeRallyStatus();
            m_RemainTime = clock.GetRemainTime(created, moving);
        }
        SetArriveHintLabel(MarchText(m_CurrTroopRallyStatus == RallyStatus::ARRIVED,
                                     m_CurrTroopRallyStatus == RallyStatus::MARCH, m_RemainTime, false));
        return;
    }
    const bool reinforcing =
        m_ExpandItemUseIn == UseIn::MANAGE_REINFORCE || m_ExpandItemUseIn == UseIn::NORMAL_REINFORCE;
    if (!reinforcing || !m_Data->m_ReinforceInfoTimeCtrl) return;
    ReinforceInfoTimeCtrl& clock = *m_Data->m_ReinforceInfoTimeCtrl;
    // The status has to be detected before it is read. The time kept here is also what
    // RefreshReinforceMovObjInfo looks at on the next frame.
    clock.DetectSelectReinforceStatus();
    m_CurrReinforceStatus = clock.GetSelectReinforceStatus();
    m_RemainTime = clock.GetRemainTime();
    SetArriveHintLabel(MarchText(m_CurrReinforceStatus == ReinforceStatus::ARRIVED,
                                 m_CurrReinforceStatus == ReinforceStatus::MARCH, m_RemainTime,
                                 m_Data->m_ReinforceShow == Show::MINING));
}

void UITroopDetailsExpandItem::SetArriveHintLabel(const std::string& text) {
    // The caller runs on every frame, while the text changes about once a second at most, so an
    // equal text is not set again.
    if (m_ArriveHintLabel && m_ArriveHintLabel->Text() != text) m_ArriveHintLabel->SetText(text);
}

// Notices the moment a reinforcement arrives. A march seen with time left arms m_IsCountDown; when
// the time is then 0, the arrival is handled once and the flag is cleared. With 1 second left on
// one frame and 0 on a later one, the later frame switches the troop to IN_SUPPORT. A march at 0
// does not arm the flag by itself.
void UITroopDetailsExpandItem::RefreshReinforceMovObjInfo() {
    // A row refilled with the very entry it already held is skipped.
    if (!m_Data->m_ReinforceInfoTimeCtrl || m_Data == m_PrevData) return;
    ReinforceInfoTimeCtrl& clock = *m_Data->m_ReinforceInfoTimeCtrl;
    m_Data->m_MoveState = clock.GetMoveState();
    m_Data->m_MoveTime = static_cast<int32_t>(clock.GetRemainTime());
    // The remaining time is the one the march-state step worked out on the frame before.
    if (m_Data->m_MoveState == FreeGoState::GO_SUPPORT && m_RemainTime != 0) m_IsCountDown = true;
    if (!m_IsCountDown || m_RemainTime != 0) return;
    m_IsCountDown = false;
    m_Data->m_MoveState = FreeGoState::IN_SUPPORT;
    // The next frame copies the march state back from the controller, so it has to be told too;
    // changing the entry alone would not last.
    clock.SetMoveState(FreeGoState::IN_SUPPORT);
    SetExpandItem(m_Data);
    // The group map keeps its own march state, and the list is rebuilt only after both the entry
    // and the map agree.
    TroopDetailsMgr::Instance().UpdateReinforceMovObjInfo(m_Data->m_GroupIndex, FreeGoState::IN_SUPPORT);
    RequestRebuild();
}

// Needs a list that watches the row and an entry that came from it. SetTroopDetailsGroup does not
// set data, so for a row filled in that way alone this does nothing.
void UITroopDetailsExpandItem::RequestRebuild() {
    if (itemObserver && data.has_value()) itemObserver->RequestAllDataChange(data, dataIndex);
}

// Ends what would outlast the visible row: the hint whose OK button calls back into it, the
// repeats and the ship polls.
void UITroopDetailsExpandItem::OnDisabled() {
    CheckIsCurrShowHint();
    CancelRepeats();
    Tweens::Kill(kReinforcePollID);
    Tweens::Kill(kRallyPollID);
}

void UITroopDetailsExpandItem::CheckIsCurrShowHint() {
    HintChangeLeaderItem::CheckIsCurrShowHint();
}

// Taps

bool UITroopDetailsExpandItem::BeginClick(bool closeHint) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (closeHint) CheckIsCurrShowHint();
    return static_cast<bool>(m_Data);
}

void UITroopDetailsExpandItem::OnClickRallyBackBtn() {
    if (!BeginClick() || !PopWindowManager::instance) return;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kKickTitle),
                                                {Format::Text(kKickRallyMember, m_Data->m_PlayerName)},
                                                {this, &UITroopDetailsExpandItem::KickRallyMember}, nullptr,
                                                Format::GetTextData(kOk), Format::GetTextData(kCancel));
}

void UITroopDetailsExpandItem::KickRallyMember() {
    // The window answers later than the tap, so the entry is tested again.
    if (!m_Data) return;
    // Registered ahead of the request, so that the answer finds its receiver in place.
    GuildManager::RegisterOnRecvRallyMemberQuit({this, &UITroopDetailsExpandItem::RefreshOverrideAllDataChange});
    RallyInfoMgr::KickRallyMember(m_Data->m_ID, m_Data->m_PlayerID);
}

void UITroopDetailsExpandItem::RefreshOverrideAllDataChange(int64_t rallyID, int64_t userID) {
    // Another member's quit, or another rally's, is not the answer to this kick.
    if (!m_Data || rallyID != m_Data->m_ID || userID != m_Data->m_PlayerID) return;
    // The mark is flipped rather than set, so the handler is removed right after the matching
    // answer; a repeated answer would otherwise turn it back.
    m_Data->m_IsRemove = !m_Data->m_IsRemove;
    GuildManager::RegisterOnRecvRallyMemberQuit(nullptr);
    Msg::Show(Format::Text(kKicked, m_Data->m_PlayerName));
}

void UITroopDetailsExpandItem::OnClickManageReinforceBackBtn() {
    if (!BeginClick()) return;
    if (IsSelf(m_Data->m_PlayerID)) {
        // Calling back one's own troop needs no question. The last argument is true here and false
        // when another member is removed, and the reinforcement window is closed straight away.
        ReinforceInfoMgr::KickGuildTeamMember(m_Data->m_ID, m_Data->m_PlayerID, m_Data->m_MovObjID, true);
        if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::ReinforceInfo);
        return;
    }
    if (!PopWindowManager::instance) return;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kKickTitle),
                                                {Format::GetTextData(kKickTeamMember)},
                                                {this, &UITroopDetailsExpandItem::KickReinforceMember}, nullptr,
                                                Format::GetTextData(kOk), Format::GetTextData(kCancel));
}

void UITroopDetailsExpandItem::KickReinforceMember() {
    if (!m_Data) return;
    ReinforceInfoMgr::RegisterOnRefreshTroopDetailsItem(
        {this, &UITroopDetailsExpandItem::RefreshReinforceOverrideAllDataChange});
    ReinforceInfoMgr::KickGuildTeamMember(m_Data->m_ID, m_Data->m_PlayerID, m_Data->m_MovObjID, false);
}

// Command 1 flips the removed mark and command 2 the leader mark; other commands change neither
// but still refresh and rebuild. The group map is refreshed before the rebuild is asked for.
void UITroopDetailsExpandItem::RefreshReinforceOverrideAllDataChange(int, int command) {
    if (!m_Data) return;
    if (command == 2) m_Data->m_IsLeader = !m_Data->m_IsLeader;
    if (command == 1) m_Data->m_IsRemove = !m_Data->m_IsRemove;
    if (m_Data->m_RefreshTroopDetailsGroupMapCallback) m_Data->m_RefreshTroopDetailsGroupMapCallback();
    RequestRebuild();
}

void UITroopDetailsExpandItem::OnClickNormalBackBtn() {
    if (!BeginClick()) return;
    // A march id is 64 bits wide; the recall keeps all of it.
    if (OnRefreshTroopMineCallback) OnRefreshTroopMineCallback(m_Data->m_MovObjID, m_Data->m_ID);
}

void UITroopDetailsExpandItem::OnClickOverrideExpandBtn() {
    if (!BeginClick()) return;
    // The state lives in the entry and not in the row, so the list can read it when it lays out
    // the ship row below.
    m_Data->m_IsExpand = !m_Data->m_IsExpand;
    RequestRebuild();
}

void UITroopDetailsExpandItem::OnClickNormalExpandBtn() {
    if (!BeginClick()) return;
    m_Data->m_IsExpand = !m_Data->m_IsExpand;
    // No list rebuild follows here, so the arrow is turned by hand and the callback shows or hides
    // the ship list.
    SetShowExpandBtn();
    if (OnShowSubItemCallback) OnShowSubItemCallback(m_Data->m_IsExpand);
}

void UITroopDetailsExpandItem::OnClickChangeLeaderBtn() {
    // Leaves the hint window alone, as this tap is the one that opens it.
    if (!BeginClick(false)) return;
    // Two different questions: whether the viewer leads the team, tested here, and whether this
    // row's member does, tested below. The current leader may pass on the lead without the
    // garrison authority.
    const bool leads = m_Data->m_LeaderID == SysPluginPlayer::GetUserID();
    if (!leads && !GuildManager::CheckJobAuthority(kGarrisonAuthority, GuildManager::GetSelfJob()))
        return Msg::Show(kNoLeadAuthority);
    if (m_Data->m_IsLeader) return Msg::Show(kLeadsAlready);
    // The lead goes only to a member whose troop has arrived; a marching one gets a message
    // instead.
    if (m_Data->m_MoveState != FreeGoState::IN_SUPPORT) return Msg::Show(kNotArrivedYet);
    if (!m_HintChangeLeaderItemPrefabObj || !PopWindowManager::instance || !PopWindowManager::instance->hintWindow)
        return;
    const Ref<Node> item = m_HintChangeLeaderItemPrefabObj->Clone();
    const Ref<HintChangeLeaderItem> question = item->Find<HintChangeLeaderItem>(".");
    if (!question) return;
    question->SetUp();
    question->RegisterOnClickOkBtnCallback({this, &UITroopDetailsExpandItem::DetectChangeLeader});
    m_HintObjArr = {item};
    const Vec3 scale = m_ChangeLeaderBtnObj->WorldScale();
    // The offset is scaled with the button so that the hint keeps its place at any interface size:
    // at a scale of 0.5 it opens 5 to the right and 19 up instead of 10 and 38.
    const Vec3 at = m_ChangeLeaderBtnObj->Position() + Vec3{kLeaderHintRight * scale.x, kLeaderHintUp * scale.y, 0};
    PopWindowManager::instance->hintWindow->PopUp(at, m_HintObjArr, ui::Pivot::Left, false);
}

void UITroopDetailsExpandItem::DetectChangeLeader() {
    if (!m_Data) return;
    ReinforceInfoMgr::RegisterOnRefreshTroopDetailsItem(
        {this, &UITroopDetailsExpandItem::RefreshReinforceOverrideAllDataChange});
    ReinforceInfoMgr::ChangeGuildTeamLeader(m_Data->m_ID, m_Data->m_PlayerID, m_Data->m_MovObjID, m_Data->m_ObjID,
                                            m_Data->m_ObjType);
}

// Other answers

void UITroopDetailsExpandItem::RefreshChangeLeaderOverrideAllDataChange(int64_t, bool isLeader) {
    if (!m_Data) return;
    m_Data->m_IsLeader = isLeader;
    RequestRebuild();
}

void UITroopDetailsExpandItem::RefreshRallyMemberShipInfoOverrideAllDataChange(int rallyID) {
    if (!m_Data) return;
    // The answer names only the rally, so this row's member is looked up in it; if he is not found
    // there, the row stays as it is.
    const Maybe<RallyMemberInfo> member = SysPluginGuild::GetRallyMemberInfo(rallyID, m_Data->m_PlayerID);
    if (!member) return;
    // The total is the sum over the member's ship designs: counts of 120, 80 and 40 give 240. A
    // member without designs gets 0.
    int ships = 0;
    for (int i = 0; i < static_cast<int>(member->GetRallyMemeberShipInfoCount()); ++i)
        ships += static_cast<int>(member->GetRallyMemberShipInfoShipCount(i));
    m_Data->m_ShipCount = ships;
    RequestRebuild();
}
