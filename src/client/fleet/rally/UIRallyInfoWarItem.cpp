/*
 * Draws one line of the war list: portraits, names, places and distances of both sides, the ships,
 * the phase bar and the buttons. SetUp finds the widgets, SetRallyInfoWarItem binds an item and
 * fills the line, and OnFrame repeats the parts that change with time. The left side is the
 * guild's own, the right side the target or the attacker. Some data comes later: lord ids go into
 * RallyInfoMgr::m_PlayerLordIDMap and the defending team into m_SelectReinforceInfo, and the next
 * refresh picks them up.
 */
#include "client/fleet/rally/UIRallyInfoWarItem.h"

#include <algorithm>
#include <cmath>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/TroopInfoEnums.h"
#include "client/mail/report_views/ReportPlaces.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIIconArmy.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/records/MapRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UIRallyInfoWarItem);

namespace {

using Behavior = RallyInfoEnums::RallyBehavior;
using Arrow = RallyInfoEnums::RallyFightArrow;
using Status = RallyInfoEnums::RallyStatus;

constexpr TextId kJoin{201020009};
constexpr TextId kPleaseConfirm{100005002};
constexpr TextId kCallOffRally{201020030}, kCallOff{201020031}, kKeepRally{201020032};
constexpr TextId kDistance{100006049};
constexpr TextId kShipsOfMost{100002003};
constexpr TextId kGathering{201020004};
constexpr TextId kWaiting{201020005};
constexpr TextId kMarching{201020006};
constexpr TextId kFighting{201020007};
constexpr TextId kScouted{201020003};
constexpr int kIconDepth = 11;
constexpr float kLordIconScale = 0.75f;

std::string Tagged(const std::string& tag, const std::string& name) {
    return Format::Fill("[{0}]{1}", tag, name);
}

Point BigPoint(int mapID, int x, int y) {
    // Both sides and the player's own place go through this conversion, so the coordinates shown
    // and the distances taken are in one system.
    return Format::GetMapBigPoint(mapID, x, y);
}

Vec2 ToVec(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

std::string PhaseText(TextId phase, uint32_t secondsLeft) {
    return Format::GetTextData(phase) + "..." + Format::ConvertToTimeFormat(static_cast<int>(secondsLeft));
}

}  // namespace

void UIRallyInfoWarItem::SetUp() {
    // The clock has to exist before an item is bound, because DetectProgress uses
    // m_RallyInfoTimeCtrl without testing it.
    InitRallyTimeCtrl();
    InitWarItem();
}

void UIRallyInfoWarItem::InitRallyTimeCtrl() {
    // MakeShared is needed because the controller's SetUp calls shared_from_this. Each line has
    // its own controller, since it stores the phase starts of the last record it looked at, and
    // two lines sharing one would overwrite each other's.
    m_RallyInfoTimeCtrl = MakeShared<RallyInfoTimeCtrl>();
    m_RallyInfoTimeCtrl->SetUp();
}

void UIRallyInfoWarItem::InitWarItem() {
    GetNode()->SetActive(true);
    m_WarItemBtn = GetNode();
    m_IconLordPrefabObj = LoadPart(ICON_LORD_PREFAB_PATH);
    m_IconArmyPrefabObj = LoadPart(ICON_ARMY_PREFAB_PATH);
    m_BtnPlusPrefabObj = LoadPart(BTN_PLUS_PREFAB_PATH);

    // Both sides have the same child names, so one lambda fills either set of references. It also
    // clears the texts and hides the distance, so that the prefab's own contents do not show
    // before an item is bound.
    const auto side = [this](std::string_view name, Ref<Node>& head, Ref<Node>& locationBtn, Ref<ui::Label>& location,
                             Ref<ui::Label>& nameLabel, Ref<Node>& distance, Ref<ui::Label>& distanceLabel) {
        const std::string root(name);
        head = Find(root + "/Head");
        locationBtn = Find(root + "/LocationBtn");
        location = Find<ui::Label>(root + "/LocationLabel");
        nameLabel = Find<ui::Label>(root + "/NameLabel");
        distance = Find(root + "/Distance");
        distanceLabel = Find<ui::Label>(root + "/Distance/DistanceLabel");
        if (location) location->SetText("");
        if (nameLabel) nameLabel->SetText("");
        ShowIfPresent(distance, false);
    };
    side("Left", m_LeftHeadObj, m_LeftLocationBtnObj, m_LeftLocationLabel, m_LeftNameLabel, m_LeftDistanceObj,
         m_LeftDistanceLabel);
    side("Right", m_RightHeadObj, m_RightLocationBtnObj, m_RightLocationLabel, m_RightNameLabel, m_RightDistanceObj,
         m_RightDistanceLabel);
    if (m_LeftLocationBtnObj)
        ui::Listen(m_LeftLocationBtnObj).click = {this, &UIRallyInfoWarItem::OnClickLeftLocationBtn};
    if (m_RightLocationBtnObj)
        ui::Listen(m_RightLocationBtnObj).click = {this, &UIRallyInfoWarItem::OnClickRightLocationBtn};

    m_RightToLeftArrowObj = Find("FightArrow/RightToLeft");
    m_LeftToRightArrowObj = Find("FightArrow/LeftToRight");
    ShowIfPresent(m_RightToLeftArrowObj, false);
    ShowIfPresent(m_LeftToRightArrowObj, false);

    m_JoinObj = Find("Join");
    ShowIfPresent(m_JoinObj, false);
    m_JoinLabel = Find<ui::Label>("Join/JoinLabel");
    if (m_JoinLabel) m_JoinLabel->SetText(Format::GetTextData(kJoin));
    m_JoinBtn = Find("Join/JoinBtn");
    if (m_JoinBtn) {
        if (!m_BtnPlusObj && m_BtnPlusPrefabObj) m_BtnPlusObj = m_BtnPlusPrefabObj->Clone(m_JoinBtn);
        if (m_BtnPlusObj) PlaceUnder(m_BtnPlusObj, nullptr);
        ui::Listen(m_JoinBtn).click = {this, &UIRallyInfoWarItem::OnClickJoinBtn};
    }
    m_CancleObj = Find("Cancle");
    ShowIfPresent(m_CancleObj, false);
    m_CancleLabel = Find<ui::Label>("Cancle/CancleLabel");
    // The leader's button calls the rally off, in words that no dialog's Cancel shares.
    if (m_CancleLabel) m_CancleLabel->SetText(Format::GetTextData(kCallOff));
    m_CancleBtn = Find("Cancle/CancleBtn");
    if (m_CancleBtn) ui::Listen(m_CancleBtn).click = {this, &UIRallyInfoWarItem::OnClickCancleBtn};

    m_ShipCountLabel = Find<ui::Label>("ShipCountLabel");
    if (m_ShipCountLabel) m_ShipCountLabel->SetText("");
    m_ProgressBar = Find<ui::ProgressBar>("Progress/Bar");
    m_ProgressFg = Find<ui::Sprite>("Progress/Bar/Foreground");
    m_ProgressLabel = Find<ui::Label>("Progress/ProgressLabel");
    if (m_ProgressLabel) m_ProgressLabel->SetText("");

    // Read at set-up only, so the distances are measured from the place the guild record gave
    // then. Without a member record m_MyPos stays as it was.
    if (const Maybe<GuildMemberInfo> me = SysPluginGuild::GetGuildMemberData(SysPluginPlayer::GetUserID()))
        m_MyPos = ToVec(BigPoint(me->map_id, me->map_x, me->map_y));
}

bool UIRallyInfoWarItem::IsRally() const {
    // Both the behaviour and the record must fit. IsRally and IsBeRally are therefore never true
    // together, but both are false for a line whose record is missing. The methods below ask one
    // of them before they dereference a record.
    return m_RallyInfoWarItemInfo && m_RallyInfoWarItemInfo->m_RallyBehavior == Behavior::ACTIVE &&
           m_RallyInfoWarItemInfo->m_RallyInfo;
}

bool UIRallyInfoWarItem::IsBeRally() const {
    return m_RallyInfoWarItemInfo && m_RallyInfoWarItemInfo->m_RallyBehavior == Behavior::PASSIVE &&
           m_RallyInfoWarItemInfo->m_GuildAttackByInfo;
}

void UIRallyInfoWarItem::SetRallyInfoWarItem(const Item& item) {
    if (!item) return;
    // Stored before anything else, because the steps below, from the portraits to the progress,
    // read the member and not the argument.
    m_RallyInfoWarItemInfo = item;
    if (item->m_RallyBehavior == Behavior::PASSIVE) {
        ToggleFightArrow(Arrow::RIGHT_TO_LEFT);
        // An attack has to ask for its defenders. The answer comes to SetBeRallyReinforceInfo, and
        // before the first answer the ship count is blank.
        SetBeRally(item);
    } else {
        ToggleFightArrow(Arrow::LEFT_TO_RIGHT);
    }
    // 0 stands for no rally. The id must be set before DetectIsMyRally and DetectProgress, which
    // hand it to the manager.
    m_RallyID = item->m_RallyInfo ? item->m_RallyInfo->rally_id : 0;
    InitLeftIconLord();
    SetLeftName();
    // The place comes before the distance, since DetectLeftDistance measures from the
    // m_LeftFromPos set here; the right side keeps the same order.
    SetLeftLocation();
    DetectLeftDistance();
    DetectRightIcon();
    InitRightIconLord();
    DetectRightName();
    SetRightLocation();
    DetectRightDistance();
    DetectIsMyRally();
    DetectIsBeRally();
    DetectIcon();
    DetectShipCount();
    DetectProgress();
}

void UIRallyInfoWarItem::SetRallyID(const Item& item) {
    if (!item) return;
    if (item->m_RallyBehavior == Behavior::PASSIVE && item->m_GuildAttackByInfo) m_RallyID = 0;
    if (item->m_RallyBehavior == Behavior::ACTIVE && item->m_RallyInfo) m_RallyID = item->m_RallyInfo->rally_id;
}

void UIRallyInfoWarItem::OnFrame() {
    // Nothing is refreshed until the timer passes m_FixedUpdateTime. With a period of 0.5 and a
    // frame of 0.02, the timer held at 0.5 reads 0.52 on the next frame and refreshes again; a
    // frame whose Delta is 0 only reaches 0.5 and is skipped.
    m_RefreshUpdateTimer += engine::Time::Delta();
    if (m_RefreshUpdateTimer <= m_FixedUpdateTime) return;
    RefreshLiveParts();
    // Held at the period, so that from now on every frame refreshes.
    m_RefreshUpdateTimer = m_FixedUpdateTime;
}

void UIRallyInfoWarItem::RefreshLiveParts() {
    // The portraits are looked at on every refresh because lord ids arrive whenever the core
    // answers, and the answer itself redraws nothing.
    DetectIcon();
    DetectShipCount();
    DetectProgress();
    DetectIsMyRally();
    DetectIsBeRally();
}

void UIRallyInfoWarItem::ToggleFightArrow(Arrow arrow) {
    if (!m_RightToLeftArrowObj || !m_LeftToRightArrowObj) return;
    m_LeftToRightArrowObj->SetActive(arrow == Arrow::LEFT_TO_RIGHT);
    m_RightToLeftArrowObj->SetActive(arrow == Arrow::RIGHT_TO_LEFT);
}

void UIRallyInfoWarItem::ShowJoinBtnObj(bool shown) {
    ShowIfPresent(m_JoinObj, shown);
}

void UIRallyInfoWarItem::ShowCancelBtnObj(bool shown) {
    ShowIfPresent(m_CancleObj, shown);
}

// Portraits and target icons

void UIRallyInfoWarItem::InitLeftIconLord() {
    if (IsRally())
        InitIconLord(m_LeftHeadObj, m_LeftIconHeadObj, m_LeftHead, m_RallyInfoWarItemInfo->m_RallyInfo->creator_id);
    if (IsBeRally())
        InitIconLord(m_LeftHeadObj, m_LeftIconHeadObj, m_LeftHead,
                     m_RallyInfoWarItemInfo->m_GuildAttackByInfo->target_member_id);
}

void UIRallyInfoWarItem::InitRightIconLord() {
    // For a USE_MONSTER, target_player_id holds the monster's own id, as DetectRightName shows, so
    // no lord may be asked for under it; DetectRightIcon gives it an army icon instead.
    if (!m_RallyInfoWarItemInfo || m_RallyInfoWarItemInfo->m_TargetObjType == ObjectType::USE_MONSTER) return;
    if (IsRally())
        InitIconLord(m_RightHeadObj, m_RightIconHeadObj, m_RightHead,
                     m_RallyInfoWarItemInfo->m_RallyInfo->target_player_id);
    if (IsBeRally())
        InitIconLord(m_RightHeadObj, m_RightIconHeadObj, m_RightHead,
                     m_RallyInfoWarItemInfo->m_GuildAttackByInfo->player_id);
}

void UIRallyInfoWarItem::InitIconLord(Ref<Node> anchor, Ref<Node>& iconObj, Ref<Lord_Head>& head, int64_t playerID) {
    // One portrait per side: an existing iconObj ends the call. The right side can be reached
    // twice in SetRallyInfoWarItem, through DetectRightIcon and directly, and still gets a single
    // clone.
    if (!m_IconLordPrefabObj || !anchor || iconObj) return;
    iconObj = m_IconLordPrefabObj->Clone(anchor);
    PlaceUnder(iconObj, nullptr, kLordIconScale);
    // Hidden until ShowIcon has a lord id to draw, so that no blank portrait appears while the
    // core is being asked.
    iconObj->SetActive(false);
    head = iconObj->GetComponent<Lord_Head>();
    if (!head) return;
    head->SetUp();
    head->SetDepth(kIconDepth);
    // The head parameter refers to the member that DetectIcon reads, so that member is already set
    // here. A known lord is drawn at once; an unknown one is asked for, and a later refresh finds
    // it in the map.
    if (RallyInfoMgr::m_PlayerLordIDMap.contains(playerID)) {
        DetectIcon();
    } else {
        Unawaited(SysPluginLord::QueryLordDetail(playerID, CoreCallback<&UIRallyInfoWarItem::OnRespQueryLordDetail>));
    }
}

void UIRallyInfoWarItem::InitLeftIconArmy() {
    if (IsRally())
        InitIconArmy(m_LeftHeadObj, m_LeftArmy, static_cast<int>(m_RallyInfoWarItemInfo->m_RallyInfo->target_data_id));
}

void UIRallyInfoWarItem::InitRightIconArmy() {
    if (IsRally())
        InitIconArmy(m_RightHeadObj, m_RightArmy,
                     static_cast<int>(m_RallyInfoWarItemInfo->m_RallyInfo->target_data_id));
}

void UIRallyInfoWarItem::InitIconArmy(Ref<Node> anchor, Ref<UIIconArmy>& army, int objectDataID) {
    if (!m_IconArmyPrefabObj || !anchor) return;
    // Unlike a portrait, an army icon is updated on each call: the node is cloned once, then
    // SetArmyIcon runs with the new id, so a line bound to another target changes its icon.
    if (!army) {
        const Ref<Node> icon = m_IconArmyPrefabObj->Clone(anchor);
        PlaceUnder(icon, nullptr);
        army = icon->GetComponent<UIIconArmy>();
        if (!army) return;
        army->SetUp();
        army->SetDepth(kIconDepth);
    }
    army->SetArmyIcon(objectDataID);
}

void UIRallyInfoWarItem::DetectIcon() {
    if (IsRally()) {
        DetectLeftIcon(m_RallyInfoWarItemInfo->m_RallyInfo->creator_id);
        DetectRightIcon(m_RallyInfoWarItemInfo->m_RallyInfo->target_player_id);
    } else if (IsBeRally()) {
        DetectLeftIcon(m_RallyInfoWarItemInfo->m_GuildAttackByInfo->target_member_id);
        DetectRightIcon(m_RallyInfoWarItemInfo->m_GuildAttackByInfo->player_id);
    }
}

void UIRallyInfoWarItem::ShowIcon(const Ref<Lord_Head>& head, int64_t playerID) {
    const auto known = RallyInfoMgr::m_PlayerLordIDMap.find(playerID);
    // Leaves early for a missing head, a lord not known yet, or a portrait that already shows this
    // lord. The last test matters because this runs on every refresh and would otherwise set the
    // same image each frame.
    if (!head || known == RallyInfoMgr::m_PlayerLordIDMap.end() || head->GetGameHeadID() == known->second) return;
    head->SetImgHead(playerID, known->second, false);
    head->GetNode()->SetActive(true);
}

void UIRallyInfoWarItem::DetectLeftIcon(int64_t playerID) {
    ShowIcon(m_LeftHead, playerID);
}

void UIRallyInfoWarItem::DetectRightIcon(int64_t playerID) {
    ShowIcon(m_RightHead, playerID);
}

void UIRallyInfoWarItem::DetectRightIcon() {
    if (!m_RallyInfoWarItemInfo) return;
    // The kind of target decides between a lord's portrait and an army icon. A USE_MONSTER is
    // found by m_TargetID, which first has to be turned into a data id, while the bases, gates and
    // the like pass the rally's target_data_id. Other kinds get no icon here.
    switch (m_RallyInfoWarItemInfo->m_TargetObjType) {
        case ObjectType::PLAYER_BASE:
        case ObjectType::TROOP: return InitRightIconLord();
        case ObjectType::BARBARIAN_BASE:
        case ObjectType::STAR_CICLE:
        case ObjectType::LEAGUE_GATE:
        case ObjectType::LEAGUE_BASE:
        case ObjectType::LEAGUE_SATELLITE: return InitRightIconArmy();
        case ObjectType::USE_MONSTER:
            return InitIconArmy(
                m_RightHeadObj, m_RightArmy,
                UI_USEMonster_Manager::Instance().GetUSEMonsterObjectDataID(m_RallyInfoWarItemInfo->m_TargetID));
        default: return;
    }
}

void UIRallyInfoWarItem::SetLeftIcon(int64_t playerID, int lordID) {
    if (m_LeftHead) m_LeftHead->SetImgHead(playerID, lordID, false);
}

void UIRallyInfoWarItem::SetRightIcon(int64_t playerID, int lordID) {
    if (m_RightHead) m_RightHead->SetImgHead(playerID, lordID, false);
}

void UIRallyInfoWarItem::OnRespQueryLordDetail() {
    const auto lord = SysPluginLord::GetQueryLordDetailInfo();
    // The answer is filed under the UserId it carries and touches no row, so lines that show the
    // same player share one entry.
    if (lord) RallyInfoMgr::m_PlayerLordIDMap[lord->UserId] = lord->LoadId;
}

// Names, places and distances

void UIRallyInfoWarItem::SetLeftName() {
    if (!m_LeftNameLabel) return;
    if (IsRally())
        m_LeftNameLabel->SetText(RallyInfoMgr::GetRallyMemberName(m_RallyInfoWarItemInfo->m_RallyInfo->creator_id));
    if (!IsBeRally()) return;
    // The attacked player is a member, so the tag is that of the player's own guild. When the
    // guild or the member is not known, the label keeps its text.
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    const Maybe<GuildMemberInfo> member =
        SysPluginGuild::GetGuildMemberData(m_RallyInfoWarItemInfo->m_GuildAttackByInfo->target_member_id);
    if (guild && member) m_LeftNameLabel->SetText(Tagged(guild->short_name, member->name));
}

void UIRallyInfoWarItem::DetectRightName() {
    if (!m_RightNameLabel) return;
    if (IsBeRally()) return m_RightNameLabel->SetText(m_RallyInfoWarItemInfo->m_GuildAttackByInfo->player_name);
    if (!IsRally()) return;
    const RallyInfo& rally = *m_RallyInfoWarItemInfo->m_RallyInfo;
    switch (rally.target_type) {
        case ObjectType::PLAYER_BASE:
        case ObjectType::TROOP: return m_RightNameLabel->SetText(rally.target_name);
        case ObjectType::USE_MONSTER: {
            // Goes from the monster's id to its data id and from there to its row. A missing row
            // leaves the label alone, while the default case below clears it and, when a row
            // exists, also passes the level.
            const int monster = UI_USEMonster_Manager::Instance().GetUSEMonsterObjectDataID(rally.target_player_id);
            if (const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(monster))
                m_RightNameLabel->SetText(Format::GetTextData(row->m_NameID));
            return;
        }
        default: {
            const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(rally.target_data_id));
            m_RightNameLabel->SetText(row ? Format::Text(row->m_NameID, row->m_LV) : std::string());
        }
    }
}

void UIRallyInfoWarItem::ShowLocation(const Ref<ui::Label>& label, Point point) const {
    if (label) label->SetText(Format::Fill("[u]X:{0}/Y:{1}[-]", point.x, point.y));
}

void UIRallyInfoWarItem::SetLeftLocation() {
    if (IsRally()) {
        const RallyInfo& rally = *m_RallyInfoWarItemInfo->m_RallyInfo;
        // Two forms are kept: m_LeftPlace in the record's own coordinates, which a tap on the
        // location button passes to ReportPlaces, and the converted point for the label and the
        // distance.
        m_LeftPlace = UserMapInfo(rally.map_id, rally.map_x, rally.map_y);
    } else if (IsBeRally()) {
        const Maybe<GuildMemberInfo> member =
            SysPluginGuild::GetGuildMemberData(m_RallyInfoWarItemInfo->m_GuildAttackByInfo->target_member_id);
        if (!member) return;
        m_LeftPlace = UserMapInfo(member->map_id, member->map_x, member->map_y);
    } else {
        return;
    }
    m_FromPosPoint = BigPoint(m_LeftPlace.map_id, m_LeftPlace.map_x, m_LeftPlace.map_y);
    m_LeftFromPos = ToVec(m_FromPosPoint);
    ShowLocation(m_LeftLocationLabel, m_FromPosPoint);
}

void UIRallyInfoWarItem::SetRightLocation() {
    if (IsRally()) {
        const RallyInfo& rally = *m_RallyInfoWarItemInfo->m_RallyInfo;
        m_RightPlace = UserMapInfo(rally.target_map_id, rally.target_map_x, rally.target_map_y);
    } else if (IsBeRally()) {
        // The right side of an attack on the guild is the attacker, who stands at his own base; the record's place is
        // the base attacked, which the left side already shows.
        const GuildAttackByInfo& attack = *m_RallyInfoWarItemInfo->m_GuildAttackByInfo;
        // An attacker for whom no map data comes back is shown at the record's place after all, so
        // the right side still has coordinates.
        const Maybe<MapPlayerData> attacker = SysPluginGalaxy::GetMapPlayerDataByID(attack.player_id);
        m_RightPlace = attacker ? UserMapInfo(attack.target_map_id, attacker->map_x, attacker->map_y)
                                : UserMapInfo(attack.target_map_id, attack.target_map_x, attack.target_map_y);
    }
    if (IsRally() || IsBeRally()) {
        m_ToPosPoint = BigPoint(m_RightPlace.map_id, m_RightPlace.map_x, m_RightPlace.map_y);
        m_RightToPos = ToVec(m_ToPosPoint);
    }
    ShowLocation(m_RightLocationLabel, {static_cast<int>(m_RightToPos.x), static_cast<int>(m_RightToPos.y)});
}

void UIRallyInfoWarItem::ShowDistance(const Ref<Node>& distance, const Ref<ui::Label>& label, float value) const {
    // A distance under 1, such as 0.4, is not shown: the text becomes 0 and the whole distance
    // node is hidden. The label is used untested here, so the callers check it first.
    if (value < 1) {
        label->SetText("0");
        ShowIfPresent(distance, false);
        return;
    }
    ShowIfPresent(distance, true);
    const std::string& word = Format::GetTextData(kDistance);
    // Both sides read the same way, the number after its word, whichever edge the label keeps to.
    label->SetText(word + Format::Fill(" {0:0}", value));
}

void UIRallyInfoWarItem::DetectLeftDistance() {
    if (!m_LeftDistanceLabel) return;
    m_LeftDistance = Vec2::Distance(m_LeftFromPos, m_MyPos);
    ShowDistance(m_LeftDistanceObj, m_LeftDistanceLabel, m_LeftDistance);
}

void UIRallyInfoWarItem::DetectRightDistance() {
    if (!m_RightDistanceLabel) return;
    m_RightDistance = Vec2::Distance(m_RightToPos, m_MyPos);
    ShowDistance(m_RightDistanceObj, m_RightDistanceLabel, m_RightDistance);
}

// Ships and phase

void UIRallyInfoWarItem::DetectShipCount() {
    if (!m_RallyInfoWarItemInfo || !m_ShipCountLabel) return;
    int current = 0;
    int most = 0;
    if (IsRally()) {
        m_RallyInfoWarItemInfo->m_CurrShipCount =
            RallyInfoMgr::GetRallyMemeberShipTotalCount(m_RallyInfoWarItemInfo->m_RallyInfo);
        m_RallyInfoWarItemInfo->m_MaxShipCount =
            RallyInfoMgr::GetRallyMemberShipMaxCount(m_RallyInfoWarItemInfo->m_RallyInfo);
        current = m_RallyInfoWarItemInfo->m_CurrShipCount;
        most = m_RallyInfoWarItemInfo->m_MaxShipCount;
    } else if (IsBeRally() && m_SelectReinforceInfo) {
        // For an attack the figures are the defending team's power and its limit, which
        // GetReinforcePowerLimit writes into both variables. Before the team is known this branch
        // is skipped and both totals stay 0.
        uint32_t power = 0;
        uint32_t limit = 0;
        ReinforceInfoMgr::Instance().GetReinforcePowerLimit(static_cast<uint32_t>(m_ReinforceID), power, limit);
        current = static_cast<int>(power);
        most = static_cast<int>(limit);
    }
    // With a limit below 1 there is nothing to count against, so the label is emptied rather than
    // showing 0 of 0.
    m_ShipCountLabel->SetText(
        most < 1 ? std::string() : Format::Text(kShipsOfMost, Format::ValueFormat(current), Format::ValueFormat(most)));
}

void UIRallyInfoWarItem::DetectProgress() {
    if (!m_RallyInfoWarItemInfo || !m_ProgressLabel || !m_ProgressFg || !m_ProgressBar) return;
    RallyInfoTimeCtrl& clock = *m_RallyInfoTimeCtrl;
    if (IsRally()) {
        // The status has to be asked for first: that call makes the controller store the timer and
        // the phase starts from which GetMaxTime and GetRemainTime work. The other way round, they
        // would answer from the last refresh.
        m_CurrFullRallyStatus = clock.DetectRallyStatus(m_RallyInfoWarItemInfo);
        RallyInfoMgr::Instance().SetCurrFullRallyStatusToRallyinfoWarItemInfoByRallID(m_RallyID, m_CurrFullRallyStatus);
        m_MaxTime = clock.GetMaxTime(m_CurrFullRallyStatus);
        m_RemainTime = clock.GetRemainTime(m_RallyInfoWarItemInfo->m_RallyInfo, m_CurrFullRallyStatus);
    } else if (IsBeRally()) {
        const Maybe<GuildAttackByInfo>& attack = m_RallyInfoWarItemInfo->m_GuildAttackByInfo;
        m_CurrFullRallyStatus = clock.DetectBeRallyStatus(attack);
        RallyInfoMgr::Instance().SetCurrFullRallyStatusToRallyinfoWarItemInfoByGuildAttackByInfo(*attack,
                                                                                                 m_CurrFullRallyStatus);
        m_MaxTime = clock.GetMaxTime(m_CurrFullRallyStatus);
        m_RemainTime = clock.GetRemainTime(attack, m_CurrFullRallyStatus);
    }
    m_RallyInfoWarItemInfo->m_CurrFullRallyStatus = m_CurrFullRallyStatus;
    SetProgressBar();
    switch (m_CurrFullRallyStatus) {
        case Status::PREPARE:
            m_ProgressFg->SetColor(PROGRESS_FG_NORMAL);
            return m_ProgressLabel->SetText(PhaseText(kGathering, m_RemainTime));
        case Status::WAIT:
            m_ProgressFg->SetColor(PROGRESS_FG_NORMAL);
            return m_ProgressLabel->SetText(PhaseText(kWaiting, m_RemainTime));
        case Status::MARCH:
            m_ProgressFg->SetColor(PROGRESS_FG_NORMAL);
            return m_ProgressLabel->SetText(PhaseText(kMarching, m_RemainTime));
        case Status::BATTLE:
            m_ProgressFg->SetColor(PROGRESS_FG_FIGHT);
            m_ProgressLabel->SetText(Format::GetTextData(kFighting));
            // In BATTLE the controller gives 0 seconds left of a maximum of 1, which
            // SetProgressBar draws as an empty bar, so the full bar has to be set after it.
            return m_ProgressBar->SetValue(1);
        case Status::BE_INVESTIGATE:
            m_ProgressFg->SetColor(PROGRESS_FG_NORMAL);
            return m_ProgressLabel->SetText(Format::GetTextData(kScouted));
        default: return;
    }
}

void UIRallyInfoWarItem::SetProgressBar() {
    if (!m_RallyInfoWarItemInfo || !m_ProgressBar) return;
    // The bar shows the share still left and so runs down: 30 seconds left of a 120 second march
    // gives 30 / 120 = 0.25. A maximum of 0 gives 0 instead of a division by zero, and the clamp
    // keeps the value between 0 and 1.
    const float share = m_MaxTime == 0 ? 0 : static_cast<float>(m_RemainTime) / static_cast<float>(m_MaxTime);
    m_ProgressBar->SetValue(std::clamp(share, 0.0f, 1.0f));
}

// Buttons

void UIRallyInfoWarItem::DetectIsMyRally() {
    if (!IsRally() || !GetNode()->IsActive()) return;
    if (RallyInfoMgr::IsRallyCreator(m_RallyID)) {
        ShowJoinBtnObj(false);
        ShowCancelBtnObj(true);
        return;
    }
    ShowCancelBtnObj(false);
    // Someone who is not the creator may join only while the rally is not in its wait time, they
    // are not in it already and it is not full. These answers can change while the line is on
    // screen, so each refresh asks again.
    ShowJoinBtnObj(!RallyInfoMgr::IsRallyInWaitTime(m_RallyID) &&
                   !TroopDetailsMgr::Instance().IsMineRallyJoiner(m_RallyID) && !RallyInfoMgr::IsRallyFull(m_RallyID));
}

void UIRallyInfoWarItem::DetectIsBeRally() {
    if (!IsBeRally() || !GetNode()->IsActive()) return;
    ShowJoinBtnObj(false);
    ShowCancelBtnObj(false);
}

void UIRallyInfoWarItem::SetBeRally(const Item& item) {
    if (item && item->m_GuildAttackByInfo)
        FindDefenders(*item->m_GuildAttackByInfo, {this, &UIRallyInfoWarItem::SetBeRallyReinforceInfo});
}

void UIRallyInfoWarItem::FindDefenders(const GuildAttackByInfo& attack, Action<Shared<ReinforceInfo>> found) {
    // A member missing from the guild data gives an empty record; the order's place and the base's
    // name are then defaults, while player_id still comes from the attack.
    const GuildMemberInfo member = SysPluginGuild::GetGuildMemberData(attack.target_member_id).Or({});
    FreeGoInfo order;
    order.m_TargetMapInfo = {member.map_id, member.map_x, member.map_y};
    MapPlayerData base;
    base.player_id = attack.target_member_id;
    base.player_name = member.name;
    ReinforceInfoMgr& reinforcements = ReinforceInfoMgr::Instance();
    // The callback is registered before the search starts, so that an answer given at once still
    // reaches it. The line and the details page both use this method, each with its own callback.
    reinforcements.RegisterOnShowReinforceInfoSceneCallback(std::move(found));
    reinforcements.DetectShowNormalReinforceScene(order, base);
}

void UIRallyInfoWarItem::SetBeRallyReinforceInfo(Shared<ReinforceInfo> reinforcement) {
    if (!reinforcement) return;
    reinforcement->m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::BE_RALLY;
    m_SelectReinforceInfo = reinforcement;
    // The id is kept because DetectShipCount asks for the team's power by it, and OnClickJoinBtn
    // builds the order with it.
    m_ReinforceID = static_cast<int>(reinforcement->m_ReinforceID);
    m_IsReinforceJoiner = ReinforceInfoMgr::Instance().IsMineJoinReinforce(
        m_ReinforceID, false, reinforcement->m_TargetID, reinforcement->m_TargetObjType,
        reinforcement->m_LeaderMovObjID);
    if (!m_IsReinforceJoiner) ShowJoinBtnObj(true);
}

// Taps

void UIRallyInfoWarItem::RegisterOnToggleRallyInfoPageCallback(Action<RallyInfoEnums::RallyPage> callback) {
    OnToggleRallyInfoPageCallback = std::move(callback);
    // The whole line reacts to a tap only after this call. The details page does not make it for
    // its own copy, so a tap there does not open the page again. SetUp must have run, as it sets
    // m_WarItemBtn.
    if (m_WarItemBtn) ui::Listen(m_WarItemBtn).click = {this, &UIRallyInfoWarItem::OnClickWarItemBtn};
}

void UIRallyInfoWarItem::OnClickWarItemBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The selection is handed over before the page is switched, so that the details page already
    // has its item when it is shown.
    if (OnSetRallyInfoWarItemInfoCallback) OnSetRallyInfoWarItemInfoCallback(m_RallyInfoWarItemInfo);
    if (OnToggleRallyInfoPageCallback) OnToggleRallyInfoPageCallback(RallyInfoEnums::RallyPage::WAR_DETAILS_PAGE);
}

void UIRallyInfoWarItem::OnClickJoinBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (IsRally()) {
        RallyInfoMgr::Instance().JoinRallyByRallyInfo(m_RallyInfoWarItemInfo->m_RallyInfo, ObjectType::PLAYER_BASE,
                                                      Maybe<MarchObjectData>(), m_RallyInfoWarItemInfo->m_TargetID,
                                                      GetNode());
        return;
    }
    if (!IsBeRally()) return;
    m_SelectFreeGoInfo =
        ReinforceInfoMgr::Instance().DetectFreeGoInfo(*m_RallyInfoWarItemInfo->m_GuildAttackByInfo, m_ReinforceID);
    if (!m_SelectFreeGoInfo) return;
    SendTroopsToDefend(m_SelectFreeGoInfo, m_SelectReinforceInfo);
}

void UIRallyInfoWarItem::SendTroopsToDefend(const Shared<FreeGoInfo>& order, const Shared<ReinforceInfo>& team) {
    // The order and the team are handed over before the windows close, so the troop list opened
    // afterwards can find them. The order must not be empty, as its target is read below.
    if (UITroopInfoMain::instance) {
        UITroopInfoMain::instance->SetFreeGoInfo(order);
        UITroopInfoMain::instance->SetReinforceInfo(team);
    }
    FlowMgr::instance->CloseAllUI(true);
    if (!MainUIMgr::instance) return;
    // From Home the galaxy has to be entered first, and the order goes along with the call.
    // Already in the galaxy, the view moves to the target and the troop list opens from here.
    if (FlowMgr::GetCurrSceneIdx() == Scene::Home) return MainUIMgr::instance->EnterGalaxy(order, true);
    if (GalaxyMain::instance) GalaxyMain::instance->ChangeView(order->m_TargetMapInfo, true);
    MainUIMgr::instance->ShowTroopInfoUI(TroopInfoEnums::TroopListEvent::MARCH_LOAD);
}

void UIRallyInfoWarItem::OnClickCancleBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The dialog only asks; CallOffRally does the work once the player confirms, and keeping the
    // rally has no callback.
    if (!IsRally() || !PopWindowManager::instance) return;
    // Calling the rally off is the answer that undoes something, and wears the red of the dialog's second button.
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kPleaseConfirm), {Format::GetTextData(kCallOffRally)}, nullptr,
        {this, &UIRallyInfoWarItem::CallOffRally}, Format::GetTextData(kKeepRally), Format::GetTextData(kCallOff));
}

void UIRallyInfoWarItem::CallOffRally() {
    // Tested again because the dialog may stay open for a while, and the line may have been bound
    // to another item in the meantime.
    if (!IsRally() || !m_RallyInfoWarItemInfo || !m_RallyInfoWarItemInfo->m_RallyInfo) return;
    RallyInfoMgr::Instance().DismissRally(m_RallyID, m_RallyInfoWarItemInfo->m_RallyInfo->target_player_id);
    FlowMgr::instance->UnLoadScene(Scene::RallyInfo);
    FlowMgr::instance->UnLoadScene(Scene::GuildMain);
}

// A place written as a link shows on the map, as a report's places do.
void UIRallyInfoWarItem::OnClickLeftLocationBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    ReportPlaces::GoTo(m_LeftPlace);
}

void UIRallyInfoWarItem::OnClickRightLocationBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    ReportPlaces::GoTo(m_RightPlace);
}
