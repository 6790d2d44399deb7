/*
 * Fills two sections of a battle report's page. The first shows what each side spent and
 * destroyed, and keeps the report and the player's role so that a tap can later list one side's
 * commanders: a base report hands its list to a callback, while a plain battle report gives one
 * row straight away. The second shows picture, title and place, and starts the replay. Its SetUp
 * stores the report and its kind, and OnStarted draws from them, so SetUp has to come first.
 */
#include "client/mail/report_views/StatisticsBlockScr.h"

#include "client/battle/BattleMain.h"
#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/PlayerBattleMain.h"
#include "client/battle/regional/BattleReportBase.h"
#include "client/battle/regional/MainBattle.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/report_views/ReportPlaces.h"
#include "client/mail/reports/BaseWarBattleReportPlayerList.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/ObjectType.h"
#include "platform/assets/Resources.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(StatisticsBlockScr);
REGISTER_COMPONENT(RePlayBlockScr);

namespace {

constexpr TextId kOwnConsume = 901213, kFoeConsume = 901214, kKilled = 901215, kSpent = 901216;
constexpr TextId kOwnPlayers = 901269, kFoePlayers = 901270;
constexpr TextId kWon = 901231, kLost = 901232;
// Ordered as OnStarted counts into it: attacker won, attacker lost, defender won, defender lost.
constexpr TextId kPlunder[] = {901226, 901227, 901228, 901229};
constexpr std::string_view kWinColour = "[b3ff3b]", kLoseColour = "[ff5f2e]";

void Confirm() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

std::string Place(int map, int x, int y) {
    return "[u]" + Format::Fill("G:{0} X:{1} Y:{2}", map, x, y) + "[-]";
}

// The flag picks the colour alone; the caller chooses the text, so both have to come from the same
// result.
std::string Outcome(bool win, TextId text) {
    return std::string(win ? kWinColour : kLoseColour) + SysPlugin::Sys_GetTextData(text) + "[-]";
}

void Kills(const Ref<Node>& container, int first, int second, int third) {
    if (!container) return;
    const int kills[] = {first, second, third};
    for (int i = 0; i < 3; ++i) SetTextAt(container, "Sprite" + std::to_string(i) + "/Label", std::to_string(kills[i]));
}

}  // namespace

// Statistics

void StatisticsBlockScr::OnCreated() {
    m_Titel = Find("Titel");
    m_Container = Find("Container");
    if (m_Titel) {
        SetTextAt(m_Titel, "UserLabel", SysPlugin::Sys_GetTextData(kOwnConsume));
        SetTextAt(m_Titel, "ObjUserLabel", SysPlugin::Sys_GetTextData(kFoeConsume));
        if (const Ref<Node> own = m_Titel->Find("UserBtn"))
            ui::Listen(own).click = {this, &StatisticsBlockScr::openUserPlayersPanel};
        if (const Ref<Node> foe = m_Titel->Find("ObjUserBtn"))
            ui::Listen(foe).click = {this, &StatisticsBlockScr::openObjPlayersPanel};
    }
    if (m_Container) {
        SetTextAt(m_Container, "Label1", SysPlugin::Sys_GetTextData(kKilled));
        SetTextAt(m_Container, "Label0", SysPlugin::Sys_GetTextData(kSpent));
        m_UserIcon = m_Container->Find<ui::Sprite>("UserIcon");
        m_ObjUserIcon = m_Container->Find<ui::Sprite>("ObjUserIcon");
        m_UserLabel = m_Container->Find<ui::Label>("UserLabel");
        m_ObjUserLabel = m_Container->Find<ui::Label>("ObjUserLabel");
        m_UserContainer = m_Container->Find("UserContainer");
        m_ObjUserContainer = m_Container->Find("ObjUserContainer");
    }
    playersPanelGo = playersPanel;
    if (playersPanelGo) {
        if (const Ref<Node> close = playersPanelGo->Find("Container/closeBtn")) {
            ui::Listen(close).click = {this, &StatisticsBlockScr::closePlayersPanel};
        }
    }
}

void StatisticsBlockScr::OnStarted() {
    m_MyResult = {};
    m_ObjResult = {};
}

// Shared by both SetUp overloads. A state of 1 gives the player the attack icon and the opponent
// the defence icon; any other value swaps them. The report and state are kept because OpenPanel
// needs them after this call.
void StatisticsBlockScr::Fill(const StatisticsData& statistics, Shared<ReportBase> report) {
    m_report = std::move(report);
    m_State = statistics.State;
    const bool attacked = statistics.State == 1;
    if (m_UserIcon) m_UserIcon->SetSprite(attacked ? "icon_attack" : "icon_defend03");
    if (m_ObjUserIcon) m_ObjUserIcon->SetSprite(attacked ? "icon_defend03" : "icon_attack");
    SetTextIfPresent(m_UserLabel, Format::ValueFormat(statistics.UserConsume));
    SetTextIfPresent(m_ObjUserLabel, Format::ValueFormat(statistics.ObjUserConsume));
    Kills(m_UserContainer, statistics.UserKillType0, statistics.UserKillType1, statistics.UserKillType2);
    Kills(m_ObjUserContainer, statistics.ObjUserKillType0, statistics.ObjUserKillType1, statistics.ObjUserKillType2);
}

// The title is ignored. The overloads differ in the report's type, which is lost when it is stored
// as the base type and which OpenPanel finds again by casting.
void StatisticsBlockScr::SetUp(std::string_view, const StatisticsData& statistics,
                               Shared<BaseWarBattleReportPlayerMail> report) {
    Fill(statistics, report);
}

void StatisticsBlockScr::SetUp(const StatisticsData& statistics, Shared<BattleReportBase> report) {
    Fill(statistics, report);
}

void StatisticsBlockScr::openUserPlayersPanel(Ref<Node>) {
    OpenPanel(true);
}

void StatisticsBlockScr::openObjPlayersPanel(Ref<Node>) {
    OpenPanel(false);
}

void StatisticsBlockScr::closePlayersPanel(Ref<Node>) {
    Confirm();
    ShowIfPresent(playersPanelGo, false);
}

// Empties the table, then refills it for one side. Clearing comes before the request for the list,
// so that rows from a callback that answers at once are not wiped again.
void StatisticsBlockScr::OpenPanel(bool ownSide) {
    Confirm();
    ShowIfPresent(playersPanelGo, true);
    SetTextIfPresent(titleText, SysPlugin::Sys_GetTextData(ownSide ? kOwnPlayers : kFoePlayers));
    // Each round asks for the child count afresh, so the rows must be destroyed on the spot; with
    // a delayed removal the count would not fall and the loop would not end.
    if (playersTable) {
        while (playersTable->GetNode()->ChildCount() > 0) playersTable->GetNode()->Children().front()->DestroyNow();
    }
    // Turns own or opposing side into attacker or defender, which is how the reports are asked.
    // With m_State 0 the own side gives false and the other side true: the opponent attacked.
    const bool attacker = ownSide ? m_State == 1 : m_State != 1;
    if (const Shared<BaseWarBattleReportPlayerMail> mail = m_report.As<BaseWarBattleReportPlayerMail>()) {
        if (ownSide) {
            mail->GetBaseReportList({this, &StatisticsBlockScr::GetBaseReportListCallbackMy}, attacker);
        } else {
            mail->GetBaseReportList({this, &StatisticsBlockScr::GetBaseReportListCallbackObj}, attacker);
        }
    } else if (const Shared<BattleReportBase> battle = m_report.As<BattleReportBase>()) {
        // A plain battle has one commander a side, so the single row is built here from the report
        // itself, without a callback.
        int16_t map = 0;
        int16_t x = 0;
        int16_t y = 0;
        if (attacker) {
            battle->GetAtkMap(map, x, y);
            AddRow(battle->AtkVipLv(), battle->AtkLv(), battle->AtkPlayerName(), map, x, y);
        } else {
            battle->GetDefMap(map, x, y);
            AddRow(battle->DefVipLv(), battle->DefLv(), battle->DefPlayerName(), map, x, y);
        }
        if (playersTable) playersTable->Reposition();
    }
}

// Adds one row by cloning the template and does not lay out the table, so that a caller with many
// rows can do that once at the end. Without a template or a table nothing is added.
void StatisticsBlockScr::AddRow(int vip, int level, std::string_view name, int map, int x, int y) {
    if (!playItem || !playersTable) return;
    const Ref<Node> row = playItem->Clone(playersTable->GetNode());
    PlaceUnder(row, nullptr);
    row->SetActive(true);
    SetTextAt(row, "VipSprite/VipLabel", std::to_string(vip));
    SetTextAt(row, "LVLabel", Format::Text(LevelMarks::kLevelMark, level));
    SetTextAt(row, "NameLabel", name);
    SetTextAt(row, "GpsLabel", Place(map, x, y));
    if (const Ref<Node> gps = row->Find("GpsLabel")) {
        // The tap handler holds its own copy of the place and no link to this block, as the
        // parameters are gone by the time of a tap.
        const UserMapInfo place(map, x, y);
        ui::Listen(gps).click = Action<Ref<Node>>::Ownerless([place](Ref<Node>) {
            Confirm();
            ReportPlaces::GoTo(place);
        });
    }
}

// Appends to what the table holds, which OpenPanel has emptied before. A null list leaves the
// table as it is.
void StatisticsBlockScr::Rows(const Shared<BaseWarBattleReportPlayerList>& list) {
    if (!list) return;
    for (uint32_t i = 0; i < list->Cnt(); ++i) {
        AddRow(static_cast<int>(list->GetVipLv(i)), static_cast<int>(list->GetLv(i)), list->GetName(i),
               static_cast<int>(list->GetMapId(i)), static_cast<int>(list->GetMapX(i)),
               static_cast<int>(list->GetMapY(i)));
    }
    if (playersTable) playersTable->Reposition();
}

void StatisticsBlockScr::GetBaseReportListCallbackMy(Shared<BaseWarBattleReportPlayerList> Result) {
    m_MyResult = Result;
    Rows(Result);
}

void StatisticsBlockScr::GetBaseReportListCallbackObj(Shared<BaseWarBattleReportPlayerList> Result) {
    m_ObjResult = Result;
    Rows(Result);
}

int StatisticsBlockScr::ShownRows() const {
    return playersTable ? playersTable->GetNode()->ChildCount() : 0;
}

// Replay

void RePlayBlockScr::OnCreated() {
    Titel = Find("Titel");
    Texture = Find("Texture");
    RePlayBtn = Find("RePlayBtn");
    if (Texture) m_Texture = Texture->GetComponent<ui::Picture>();
    if (RePlayBtn) ui::Listen(RePlayBtn).click = {this, &RePlayBlockScr::replayBtnClick};
    if (Titel) {
        TitleLabel = Titel->Find<ui::Label>("TitleLabel");
        PositionLabel = Titel->Find<ui::Label>("PositionLabel");
    }
    if (PositionLabel) ui::Listen(PositionLabel).click = {this, &RePlayBlockScr::EnterGalaxy};
}

// The title given here is provisional: OnStarted replaces it for kinds 0 and 4, and for kind 1 at
// a hunting point. For the others it stays.
void RePlayBlockScr::SetUp(int ReportType, Shared<ReportBase> Report, std::string_view str) {
    m_ReportType = ReportType;
    m_Report = std::move(Report);
    SetTextIfPresent(TitleLabel, str);
}

void RePlayBlockScr::OnStarted() {
    const int64_t self = SysPluginPlayer::GetUserID();
    std::string picture;
    // The report is cast to both types, and the cases that need one check it: a report of the
    // other type ends the method before anything is changed.
    const Shared<BattleReportBase> battle = m_Report.As<BattleReportBase>();
    const Shared<BaseWarBattleReportPlayerMail> account = m_Report.As<BaseWarBattleReportPlayerMail>();
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    switch (m_ReportType) {
        case 0:
            if (!battle) return;
            battle->GetEvtMap(map, x, y);
            SetTextIfPresent(PositionLabel, Place(map, x, y));
            SetTextIfPresent(TitleLabel, Outcome(battle->IsWinner(self), battle->IsWinner(self) ? kWon : kLost));
            picture = "Icons/Report/pic_report_03";
            break;
        case 1:
            if (!account) return;
            account->GetMap(map, x, y);
            SetTextIfPresent(PositionLabel, Place(map, x, y));
            if (account->GetObjType() == ObjectType::HUNTING_POINT) {
                SetTextIfPresent(TitleLabel, Outcome(account->IsBattleWin(), account->IsBattleWin() ? kWon : kLost));
                picture = "Icons/Report/pic_report_03";
            } else {
                picture = "Icons/Report/pic_report_01";
            }
            break;
        case 2:
        case 3:
            ShowIfPresent(RePlayBtn, false);
            ShowIfPresent(PositionLabel, false);
            picture = m_ReportType == 2 ? "Icons/Report/pic_report_04" : "Icons/Report/pic_report_05";
            break;
        case 4: {
            if (!battle) return;
            battle->GetEvtMap(map, x, y);
            SetTextIfPresent(PositionLabel, Place(map, x, y));
            const bool win = battle->IsWinner(self);
            const bool attacker = battle->IsAtker(self);
            // An attacker's win gives 0 + 0 and picks the first text; a defender's loss gives 2 +
            // 1 = 3, the last.
            SetTextIfPresent(TitleLabel, Outcome(win, kPlunder[(attacker ? 0 : 2) + (win ? 0 : 1)]));
            // This picture is loaded as a built-in resource while the others go through LoadPart,
            // so it is set here and the method leaves before the shared line below.
            if (m_Texture) m_Texture->SetTexture(engine::LoadBuiltIn<engine::Texture>("Icons/Report/pic_report_02"));
            return;
        }
        default: return;
    }
    if (m_Texture) m_Texture->SetTexture(LoadPart<engine::Texture>(picture));
}

void RePlayBlockScr::EnterGalaxy(Ref<Node>) {
    Confirm();
    UserMapInfo place;
    // Kinds with a place on the map. The others stop before GoTo, which would otherwise be given a
    // place that was never filled in.
    const bool closes = m_ReportType == 0 || m_ReportType == 1 || m_ReportType == 4;
    if (m_ReportType == 0 || m_ReportType == 4) {
        if (const Shared<BattleReportBase> battle = m_Report.As<BattleReportBase>()) {
            battle->GetEvtMap(place.map_id, place.map_x, place.map_y);
        }
    } else if (m_ReportType == 1) {
        if (const Shared<BaseWarBattleReportPlayerMail> account = m_Report.As<BaseWarBattleReportPlayerMail>()) {
            account->GetMap(place.map_id, place.map_x, place.map_y);
        }
    } else if (m_ReportType == 2 || m_ReportType == 3) {
        ShowIfPresent(RePlayBtn, false);
        ShowIfPresent(PositionLabel, false);
    }
    if (!closes) return;
    ReportPlaces::GoTo(place);
}

void RePlayBlockScr::replayBtnClick(Ref<Node>) {
    Confirm();
    switch (m_ReportType) {
        case 4:
            if (const Shared<BattleReportBase> battle = m_Report.As<BattleReportBase>()) {
                // ShowMainBattle takes no report, so it has to be in the static field before the
                // battle is shown.
                BattleInterface::m_PlayerPlunderMail = battle;
                if (MainUIMgr::instance) MainUIMgr::instance->ShowMainBattle();
            }
            break;
        case 1: PlayerBattleMain::PlayPlayerMail(m_Report.As<BaseWarBattleReportPlayerMail>()); break;
        case 0: SetRePlayMonsterBattle(m_Report.As<BattleReportBase>()); break;
        default: break;
    }
}

// Hands over the report and fight number first, then sets the backdrop, and opens the battle last,
// since the opening call carries none of these.
void RePlayBlockScr::SetRePlayMonsterBattle(const Shared<BattleReportBase>& Report, int index) {
    BattleMain::SetSourceStateReport(Report, index);
    if (Report && Report->IsNpcBattle()) {
        // In a battle against an NPC the defender's id is looked up as an object's id. That
        // object's first variable gives the level, and the level's stage gives the backdrop.
        const Maybe<ObjectData> defender = SysPluginGalaxy::GetObjectData(static_cast<int>(Report->DefPlayerID()));
        const Maybe<LevelData> level =
            defender ? SysPluginData::GetLevelData(defender->m_Variable.at(0)) : Maybe<LevelData>();
        // Leaves before the battle opens, as Idx would still hold the backdrop set for an earlier
        // one.
        if (!level) return;
        BattleSceneCtrl::SetIdxByString(std::string(level->m_LevelStage));
    } else {
        BattleSceneCtrl::Idx = BattleSceneCtrl::PVP;
    }
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Battle();
}
