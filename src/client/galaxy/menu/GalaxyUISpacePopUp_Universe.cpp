// The universe object's page: its holder, its state rows and the polls that keep them current.

#include <algorithm>
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/menu/MenuParts.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"

namespace {

constexpr TextId kUniverseTitle1 = 208030001;
constexpr TextId kUniverseTitle2 = 208030003;
constexpr TextId kVirgin1 = 208030006;
constexpr TextId kVirgin2 = 208030007;
constexpr TextId kQuiet = 208030004;
constexpr TextId kAttackState = 208030005;
// This and the next setting are read per level at index level minus 1; a value above 0 lets the
// countdown label show.
constexpr int kGateSetting = 588;
constexpr int kQuasarSetting = 587;
// When this level flag is set, an object with neither owner nor occupier can be scouted too.
constexpr int kUniverseScoutFlag = 7;
constexpr float kUniversePoll = 0.1f;
// Table groups whose objects have a state to display; for other groups the state functions stop
// early and no countdown starts.
constexpr std::array<int, 5> kStateGroups{5, 7, 8, 9, 10};

bool HasStateRow(const Maybe<ObjectData>& row) {
    return row && std::ranges::find(kStateGroups, row->m_Group) != kStateGroups.end();
}

}  // namespace

// Universe objects

void GalaxyUISpacePopUp::ShowUniverse(int mapID, const MapObjectData& universeData, const std::string& resName) {
    PressDownObj = nullptr;
    // The cell is the key to everything that follows: the guild area and the polls derive their
    // ids from it, so it is set first.
    SelCoord = UserMapInfo(static_cast<int16_t>(mapID), universeData.map_x, universeData.map_y);
    SelObjMapData = universeData;
    SelObjTableData = SysPluginGalaxy::GetObjectData(static_cast<int>(universeData.id));
    // Clearing the player leaves the map object as the sole selection for the button handlers.
    SelPlayerMapData = {};
    if (SelObjTableData && (SelObjTableData->m_Type == static_cast<int>(ObjectType::STAR_CICLE) ||
                            SelObjTableData->m_Type == static_cast<int>(ObjectType::LEAGUE_GATE))) {
        DragObjModeManager::Instance().CreateStaticGuildArea(static_cast<int>(universeData.id), SelCoord);
    }
    SetIllustration(SelObjTableData);
    const std::string icon = SelObjTableData ? std::string(SelObjTableData->m_IconName) : std::string();
    // Both page layouts are filled because the choice between them waits for the stellar info,
    // which the poll fetches.
    if (m_Type2Frame01ObjSpriteObj) m_Type2Frame01ObjSpriteObj->SetSprite(icon);
    if (m_Type1Frame01ObjSpriteObj) m_Type1Frame01ObjSpriteObj->SetSprite(icon);
    // The state rows stay hidden until SetStateObj turns one on, so a row from the previous object
    // doesn't show.
    if (m_Type1Frame01ObjObj) ShowIfPresent(m_Type1Frame01ObjObj->Find("State"), false);
    if (m_Type2Frame01ObjObj) ShowIfPresent(m_Type2Frame01ObjObj->Find("State"), false);
    // Forgets the previous object's start time and labels; SetStateObj binds the labels again to
    // the row in use.
    NextStateStartTime_ = 0;
    LabelState_ = nullptr;
    LabelNextStartTime_ = nullptr;
    ShowIfPresent(objBuildingInfo, true);
    ShowIfPresent(objHotFriend, false);
    ShowIfPresent(objCcupy, false);
    ShowIfPresent(objTime, false);
    // With the list emptied, the first refresh carries no buttons; the poll adds them once the
    // object's state is known.
    tempShowPopType.clear();
    currPlayer = {};
    currTargetName = resName;
    isSameGuild = false;
    isSelfPlayerID = false;
    isSelfGuildExist = GuildManager::IsSelfGuildInfoExist();
    isSameGalaxy = ComputeSameGalaxy();
    RefreshPopUp(tempShowPopType);
    // A poll that is already running is kept, since it rebuilds its key from SelCoord on each tick
    // and so moves to the new object by itself.
    if (!IsCallPending(&GalaxyUISpacePopUp::RepeatToGetUniverseInfo)) {
        CallRepeating(kUniversePoll, kUniversePoll, &GalaxyUISpacePopUp::RepeatToGetUniverseInfo);
    }
}

// Draws the page from the stellar info held for the selected cell, and keeps asking until that
// info is complete. A tick without info does nothing and waits for the next. With info the page is
// drawn at once, even if the start time is still missing.
void GalaxyUISpacePopUp::RepeatToGetUniverseInfo() {
    const int64_t key = SysPluginGalaxy::MakeStaticMapObjId(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
    const Maybe<StellarInfo> info = SysPluginGalaxy::GetStellarInfoByKey(key);
    if (!info) return;
    NextStateStartTime_ = 0;
    // A start time ends the polling. While it is 0, another query goes out on each tick, ten times
    // a second, until a time arrives or the status drops to 0.
    if (info->NextStateStartTime != 0) {
        CancelCall(&GalaxyUISpacePopUp::RepeatToGetUniverseInfo);
        NextStateStartTime_ = info->NextStateStartTime;
    } else {
        SysPluginGalaxy::ReqQueryObjInfo(info->MapId, info->MapX, info->MapY, 0);
    }
    Show();

    const bool virgin = info->IsVirgin == 1;
    bool wroteBuff = false;
    if (virgin) {
        wroteBuff = SetUniverse_NoneBeenOccupied();
    } else {
        SetUniverse_Regular(info);
    }
    SetStellarLook();
    SetPositionLine();
    SetTextIfPresent(textName, "");
    HideLevel();

    BtnList shown;
    if (isSameGalaxy) {
        // An object that someone owns or occupies can be scouted; an unclaimed one needs the level
        // flag.
        if (info->OwnerId != 0 || info->OccupyId != 0 || DataTableManager::GetLevelFlagData(kUniverseScoutFlag)) {
            shown.push_back(ScoutUniverse);
        }
        shown.push_back(Rally);
        shown.push_back(AttackUniverse);
        const Maybe<::GuildInfo> mine = SysPluginGuild::GetSelfGuildData();
        // The player's own guild holding the object replaces the whole list with Reinforce. The
        // test for 0 keeps a player without a guild from matching an object without an occupier,
        // as both ids would be 0.
        if (mine && mine->guild_id != 0 && static_cast<uint32_t>(mine->guild_id) == info->OccupyId) shown = {Reinforce};
        // Inserted after that replacement, so a star circle held by the own guild shows ObjInfo
        // and then Reinforce.
        if (SelObjMapData && SelObjMapData->type == ObjectType::STAR_CICLE) shown.insert(shown.begin(), ObjInfo);
    } else {
        shown = PopUpType_DiffServer_EnemyPlayer;
    }
    SetType(virgin ? Type2_1 : Type1_2);
    RefreshPopUp(AddShowBtn(shown));

    // Status 0 ends the polling even without a start time, and the second refresh takes the place
    // of the button list just built.
    if (info->TableStatus == 0) {
        CancelCall(&GalaxyUISpacePopUp::RepeatToGetUniverseInfo);
        RefreshPopUp(AddShowBtn(nullptr));
    }
    // Comes after SetType and the refreshes, which could otherwise have the last word on whether
    // the row is visible.
    if (wroteBuff) ShowIfPresent(m_Type2BuffObj, true);
    // Runs last because it picks the state row by the page type in view.
    UpdateUniverseState();
}

void GalaxyUISpacePopUp::SetUniverse_Regular(const Maybe<StellarInfo>& info) {
    if (!SelObjTableData) return;
    SetTextIfPresent(m_Type1TitleLabelObj, Format::GetTextData(SelObjTableData->m_NameID));
    SetTextIfPresent(m_Type1Frame1SubTitleLabel1, Format::GetTextData(kUniverseTitle1));
    // Emptied first, so a line that gets no bonus doesn't keep the text of the previous object.
    SetTextIfPresent(m_Type1Frame1Info2Buf1Label, "");
    SetTextIfPresent(m_Type1Frame1Info2Buf2Label, "");
    // A star that gives no bonus shows no heading over an empty row.
    const bool bonuses = FillBuffLines({m_Type1Frame1Info2Buf1Label, m_Type1Frame1Info2Buf2Label});
    SetTextIfPresent(m_Type1Frame1SubTitleLabel2, bonuses ? Format::GetTextData(kUniverseTitle2) : "");
    if (info && info->OccupyId != 0) {
        const int guildID = static_cast<int>(info->OccupyId);
        // Guild data already held gives the tag at once. Otherwise it is requested, and again on
        // later passes until it is there.
        if (const Maybe<::GuildInfo> guild = SysPluginGuild::GetSearchGuildData(guildID)) {
            SetTextIfPresent(m_Type1Frame1SubInfoLabel, Format::GuildTaggedName(guild->short_name, ""));
        } else {
            SysPluginGuild::QueryGuildInfo(guildID, CoreCallback<&GalaxyUISpacePopUp::OnRecvQueryGuildInfo>);
        }
        if (m_Type1Frame1DetailBtn) {
            m_Type1Frame1DetailBtn->SetActive(true);
            // The handler is assigned and not added, so repeated polls leave one click action.
            ui::Listen(m_Type1Frame1DetailBtn).click = {this, &GalaxyUISpacePopUp::OnClickGuildDetail};
        }
    } else {
        SetTextIfPresent(m_Type1Frame1SubInfoLabel, "");
        ShowIfPresent(m_Type1Frame1DetailBtn, false);
    }
}

// Fills the page for an object no one has held yet. The result tells the caller whether bonus
// lines were written, and so whether to show their row.
bool GalaxyUISpacePopUp::SetUniverse_NoneBeenOccupied() {
    if (!SelObjTableData) return false;
    SetTextIfPresent(m_Type2TitleLabelObj, Format::Text(SelObjTableData->m_NameID, SelObjTableData->m_LV));
    SetTextIfPresent(m_Type2Frame01HintLabelObj, "");
    std::vector<Ref<ui::Label>> lines;
    if (m_Type2BuffObj) {
        // The lines are the first two children of the row at most; a row with one child offers one
        // line.
        for (int i = 0; i < std::min(2, m_Type2BuffObj->ChildCount()); ++i) {
            lines.push_back(m_Type2BuffObj->ChildAt(i)->GetComponent<ui::Label>());
        }
    }
    const bool wrote = FillBuffLines(lines);
    SetTextIfPresent(m_Type2Frame01InfoTitleLabelObj,
                     engine::Concat(Format::GetTextData(kVirgin1), "\n", Format::GetTextData(kVirgin2)));
    if (SelObjTableData->m_Variable.at(5) > 0) ShowDropList(SelObjTableData->m_Variable.at(5));
    return wrote;
}

// Looks the info up afresh because the countdown timer calls this too, with none in hand. Status 1
// or 2 updates the row of the page in view, while status 0 uses the Type2 row whichever page is
// up.
void GalaxyUISpacePopUp::UpdateUniverseState() {
    const int64_t key = SysPluginGalaxy::MakeStaticMapObjId(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
    const Maybe<StellarInfo> info = SysPluginGalaxy::GetStellarInfoByKey(key);
    if (!info) return;
    if (info->TableStatus == 1 || info->TableStatus == 2) {
        if (m_CurrentPopupType == Type2_1 && m_Type2Frame01ObjObj)
            SetStateObj(*info, m_Type2Frame01ObjObj->Find("State"));
        if (m_CurrentPopupType == Type1_2 && m_Type1Frame01ObjObj)
            SetStateObj(*info, m_Type1Frame01ObjObj->Find("State"));
    } else if (info->TableStatus == 0 && m_Type2Frame01ObjObj) {
        SetStateObj(*info, m_Type2Frame01ObjObj->Find("State"));
    }
}

// Resets the row to a quiet default, lets the gate or quasar function set the real state, then
// runs the countdown if that function reports one. Other object types keep the default row without
// a timer.
void GalaxyUISpacePopUp::SetStateObj(const StellarInfo& info, const Ref<Node>& row) {
    if (!row) return;
    row->SetActive(true);
    // Everything under the icon node is switched off, the state label included, so an icon from
    // the last state can't remain; the state functions switch back on what they need.
    if (const Ref<Node> icons = row->Find("Table/Icon_State")) {
        for (const Ref<Node>& child : icons->Children()) child->SetActive(false);
        icons->SetActive(false);
    }
    LabelState_ = row->Find<ui::Label>("Table/Icon_State/Label_1");
    SetTextIfPresent(LabelState_, Format::GetTextData(kQuiet));
    // The countdown writes through this member later, so it must point into the row on display.
    LabelNextStartTime_ = row->Find<ui::Label>("Table/Label_2");
    SetTextIfPresent(LabelNextStartTime_, "");

    const Maybe<ObjectData> dataRow = SysPluginGalaxy::GetObjectData(info.DataId);
    const int type = dataRow ? dataRow->m_Type : 0;
    int setting = 0;
    bool timed = false;
    if (type == static_cast<int>(ObjectType::LEAGUE_GATE)) {
        setting = kGateSetting;
        timed = SetDoorState(info, row);
    } else if (type == static_cast<int>(ObjectType::STAR_CICLE)) {
        setting = kQuasarSetting;
        timed = SetQuasarState(info, row);
    }
    // Without a countdown neither the timer nor the repeat query below is wanted.
    if (!timed) return;
    if (!IsCallPending(&GalaxyUISpacePopUp::UpdateNextStateStartTime)) {
        CallRepeating(1, 1, &GalaxyUISpacePopUp::UpdateNextStateStartTime);
    }
    const uint32_t now = SysPlugin::GetServerTime();
    // With the server at 1000, a start at 1090 writes 90 seconds. A start at 1000 counts as
    // reached: the server is asked for the next state, the buttons are refreshed away and the fast
    // poll resumes. A start of 0 means none is known, and nothing is written.
    if (NextStateStartTime_ > now) {
        WriteStateCountdown();
    } else if (NextStateStartTime_ != 0) {
        SysPluginGalaxy::ReqQueryObjInfo(info.MapId, info.MapX, info.MapY, 0);
        RefreshPopUp(AddShowBtn(nullptr));
        SetTextIfPresent(LabelNextStartTime_, "");
        if (!IsCallPending(&GalaxyUISpacePopUp::RepeatToGetUniverseInfo)) {
            CallRepeating(kUniversePoll, kUniversePoll, &GalaxyUISpacePopUp::RepeatToGetUniverseInfo);
        }
    }
    const int level = SelObjTableData ? SelObjTableData->m_LV : 0;
    // Level 3 reads entry 2 of the setting; level 0 has no entry and hides the label. In quasar
    // states 1 and 2 this label is also the state label, so both are shown or hidden together.
    ShowIfPresent(LabelNextStartTime_, level >= 1 && SysPluginData::GetModulusValue(setting, level - 1) > 0);
    RepositionIfPresent(row->Find("Table"));
}

// Shows the icon and text for the quasar's status and returns true when a countdown should run.
// States 1 and 2 count down in the state label itself; state 0 keeps its text there and counts in
// the second label.
bool GalaxyUISpacePopUp::SetQuasarState(const StellarInfo& info, const Ref<Node>& row) {
    LabelState_ = row->Find<ui::Label>("Table/Icon_State/Label_1");
    LabelNextStartTime_ = row->Find<ui::Label>("Table/Label_2");
    // The labels are bound before this exit, so they point into the row even when there is no
    // state to show.
    if (!SelObjMapData || !HasStateRow(SelObjTableData)) return false;
    const Ref<Node> icons = row->Find("Table/Icon_State");
    bool result = false;
    if (info.TableStatus == 2) {
        ShowIfPresent(row->Find("Table/Icon_State/Icon_Time"), true);
        ShowIfPresent(icons, true);
        ShowIfPresent(LabelState_, true);
        // Pointing both members at one label makes the countdown appear beside the time icon.
        LabelNextStartTime_ = LabelState_;
        result = true;
    } else if (info.TableStatus == 1) {
        ShowIfPresent(row->Find("Table/Icon_State/Icon_Attack"), true);
        ShowIfPresent(icons, true);
        SetTextIfPresent(LabelState_, Format::GetTextData(kAttackState));
        ShowIfPresent(LabelState_, true);
        // The attack text stays until a countdown is written, which then replaces it in this same
        // label.
        LabelNextStartTime_ = LabelState_;
        result = true;
    } else if (info.TableStatus == 0) {
        ShowIfPresent(icons, true);
        SetTextIfPresent(LabelState_, Format::GetTextData(kQuiet));
        ShowIfPresent(LabelState_, true);
        const int level = SelObjTableData ? SelObjTableData->m_LV : 0;
        // A quiet quasar counts down if its level has a positive setting and a start time is
        // known.
        result =
            level >= 1 && SysPluginData::GetModulusValue(kQuasarSetting, level - 1) > 0 && NextStateStartTime_ != 0;
    }
    RepositionIfPresent(row->Find("Table"));
    return result;
}

// Differs from the quasar in that a countdown runs in status 0 alone. Status 1 shows the attack
// icon and text without a timer, and status 2 leaves the icons hidden.
bool GalaxyUISpacePopUp::SetDoorState(const StellarInfo& info, const Ref<Node>& row) {
    LabelState_ = row->Find<ui::Label>("Table/Icon_State/Label_1");
    LabelNextStartTime_ = row->Find<ui::Label>("Table/Label_2");
    if (!SelObjMapData || !HasStateRow(SelObjTableData)) return false;
    const Ref<Node> icons = row->Find("Table/Icon_State");
    bool result = false;
    if (info.TableStatus == 1) {
        ShowIfPresent(row->Find("Table/Icon_State/Icon_Attack"), true);
        ShowIfPresent(icons, true);
        SetTextIfPresent(LabelState_, Format::GetTextData(kAttackState));
        ShowIfPresent(LabelState_, true);
    } else if (info.TableStatus == 0) {
        ShowIfPresent(icons, true);
        SetTextIfPresent(LabelState_, Format::GetTextData(kQuiet));
        ShowIfPresent(LabelState_, true);
        const int level = SelObjTableData ? SelObjTableData->m_LV : 0;
        result = level >= 1 && SysPluginData::GetModulusValue(kGateSetting, level - 1) > 0 && NextStateStartTime_ != 0;
    }
    RepositionIfPresent(row->Find("Table"));
    return result;
}

// Callers first check that the start time has not passed, because the subtraction gives a sensible
// number of seconds just in that case.
void GalaxyUISpacePopUp::WriteStateCountdown() {
    const uint32_t now = SysPlugin::GetServerTime();
    SetTextIfPresent(LabelNextStartTime_,
                     Format::SecondsFormat_WithString(static_cast<int>(NextStateStartTime_ - now)));
}

void GalaxyUISpacePopUp::UpdateNextStateStartTime() {
    // The comparison is strict, so a tick at the exact start time still writes zero seconds and
    // the following one ends the countdown.
    if (NextStateStartTime_ < SysPlugin::GetServerTime()) {
        // Cancelled before UpdateUniverseState, which may start this same timer again through
        // SetStateObj; the other way round, the new timer would be lost.
        CancelCall(&GalaxyUISpacePopUp::UpdateNextStateStartTime);
        if (m_Type1Frame01ObjObj) ShowIfPresent(m_Type1Frame01ObjObj->Find("State"), false);
        if (m_Type2Frame01ObjObj) ShowIfPresent(m_Type2Frame01ObjObj->Find("State"), false);
        // With the start time past, this leads SetStateObj to query the server and restart the
        // poll if the state is still a timed one.
        UpdateUniverseState();
        return;
    }
    WriteStateCountdown();
}

// Fetches the object's state again when its key is announced as changed. The call is ignored when
// no start time is held or when the key belongs to a cell other than the selected one.
void GalaxyUISpacePopUp::CallRefreshUniverseInfo(int64_t key) {
    if (NextStateStartTime_ == 0) return;
    if (key != SysPluginGalaxy::MakeStaticMapObjId(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y)) return;
    SysPluginGalaxy::ReqQueryObjInfo(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y, 0);
    // Buttons and state texts are refreshed away at once, as they describe the old state; the poll
    // draws them again from the info it finds.
    RefreshPopUp(AddShowBtn(nullptr));
    SetTextIfPresent(LabelState_, "");
    SetTextIfPresent(LabelNextStartTime_, "");
    if (!IsCallPending(&GalaxyUISpacePopUp::RepeatToGetUniverseInfo)) {
        CallRepeating(kUniversePoll, kUniversePoll, &GalaxyUISpacePopUp::RepeatToGetUniverseInfo);
    }
}
