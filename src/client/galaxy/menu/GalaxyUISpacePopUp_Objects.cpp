// The pages of resource fields, pirate bases, cores and empty space.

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
#include "client/ui/foundation/text/MapPositionText.h"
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

constexpr TextId kStellar = 202002;
// Stands for "no occupant" on a free field and is also shown in place of a battle power of zero.
constexpr TextId kNobody = 503000004;
constexpr TextId kGatherTime = 202003004;
constexpr TextId kHoursMinutesSeconds = 100000004;
constexpr TextId kGathered = 202003008;
constexpr TextId kResTitle1 = 202003001;
constexpr TextId kResTitle2 = 202003003;
constexpr TextId kResTitle3 = 202003002;
constexpr TextId kRewards = 100006017;
constexpr TextId kPirateHint = 202003009;
constexpr TextId kCoreBuffTitle = 101000035;
constexpr TextId kCoreValue = 202003015;
constexpr TextId kEmptySpace = 201001;
// When a core's first drop has this item id, the count beside it is read as a buff id; see
// ShowCoreObj.
constexpr int kBuffItem = 195;

std::string TwoDigits(uint32_t value) {
    // Pads to at least two digits: 7 becomes "07", while 123 stays "123".
    return engine::Compose("{0:D2}", value);
}

}  // namespace

// Shared steps

bool GalaxyUISpacePopUp::ComputeSameGalaxy() const {
    // Compares the player's own position, not the viewed one, with the selection. SelCoord must be
    // set first, and an unknown player position counts as another galaxy.
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    return galaxy && galaxy->currPlayerPos && galaxy->currPlayerPos->map_id == SelCoord.map_id;
}

void GalaxyUISpacePopUp::SetPositionLine() {
    if (!textPos) return;
    textPos->SetText(MapPositionText(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y));
}

void GalaxyUISpacePopUp::HideLevel() {
    // Both parts are hidden before the table is laid out, so that the layout sees the final state.
    ShowIfPresent(textLV, false);
    ShowIfPresent(VipSprite, false);
    if (infoTable) infoTable->Reposition();
}

void GalaxyUISpacePopUp::SetStellarLook() {
    SetTextIfPresent(textType, Format::GetTextData(kStellar));
    if (spriteType) {
        spriteType->SetSprite("icon_stellar");
        spriteType->SetColor(Color::Bytes(206, 254, 255, 255));
    }
}

void GalaxyUISpacePopUp::SetIllustration(const Maybe<ObjectData>& row) {
    if (!IllusBG) return;
    const Ref<ResourcesLoader> loader = ResourcesLoader::Instance();
    // Without a table row or a loader the texture is set to null, so the picture of the object
    // selected before does not remain.
    IllusBG->SetTexture(row && loader ? loader->GetAssetObject<engine::Texture>(row->GetIconName()) : nullptr);
}

void GalaxyUISpacePopUp::ShowDropList(int dropGroup) {
    // ids and counts run in parallel, so entry j of one belongs to entry j of the other. The two
    // equipment lists are filled by the call but not displayed.
    std::vector<int> ids, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropGroup, ids, counts, equipment, equipmentCounts);
    // The icons are shared by successive objects, so all are hidden first and only those with a
    // drop come back.
    for (const Ref<UIItemIcon>& icon : m_Type2Frame01ObjTableObjAry) ShowIfPresent(icon, false);
    // Stops at the shorter of the two: five drops with three icons show the first three, and one
    // drop leaves two icons hidden.
    for (size_t j = 0; j < m_Type2Frame01ObjTableObjAry.size() && j < ids.size(); ++j) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(ids.at(j));
        const Ref<UIItemIcon>& icon = m_Type2Frame01ObjTableObjAry.at(j);
        // An item id without data leaves its own slot hidden; later drops keep their index and do
        // not move up.
        if (!item || !icon) continue;
        icon->GetNode()->SetActive(true);
        icon->SetUp();
        icon->SetItemData(item);
        icon->SetCount(j < counts.size() ? counts.at(j) : 0);
        // The click handler runs long after this loop, so it captures a copy of the item, not a
        // reference to the loop's local.
        const ItemData row = *item;
        icon->SetClickEvent({this, [this, row, icon] { OnClickItemIconShowHint(row, icon); }});
    }
    if (m_Type2Frame01ObjGridObj) m_Type2Frame01ObjGridObj->Reposition();
}

void GalaxyUISpacePopUp::ShowLevelRewards(const Maybe<ObjectData>& row) {
    // The first variable of the object row is the id of the level row that names the drop group. A
    // missing row, a missing level or a group below 1 all become group 0, and the call still goes
    // through so that ShowDropList hides the old icons.
    const Maybe<LevelData> level = row ? SysPluginData::GetLevelData(row->m_Variable.at(0)) : Maybe<LevelData>{};
    ShowDropList(level && level->m_DropSuccess > 0 ? level->m_DropSuccess : 0);
    // Nothing to win shows no heading over an empty row.
    const bool any = std::ranges::any_of(
        m_Type2Frame01ObjTableObjAry, [](const Ref<UIItemIcon>& icon) { return icon && icon->GetNode()->IsActive(); });
    // The heading was written earlier by SelectStellarTarget, so this must run after it. The test
    // looks at active icons, not at the drop ids, so a group whose items all lack data also loses
    // its heading.
    if (!any) SetTextIfPresent(m_Type2Frame01InfoTitleLabelObj, "");
}

bool GalaxyUISpacePopUp::FillBuffLines(const std::vector<Ref<ui::Label>>& lines) {
    if (!SelObjTableData) return false;
    size_t line = 0;
    bool wrote = false;
    for (const int buffID :
         {SelObjTableData->m_Variable.at(2), SelObjTableData->m_Variable.at(3), SelObjTableData->m_Variable.at(4)}) {
        if (line < 2 && line < lines.size()) SetTextIfPresent(lines.at(line), "");
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffID);
        if (buff && line < 2 && line < lines.size()) {
            SetTextIfPresent(lines.at(line),
                             TableValueFormat::_TableValueFormat_BuffData(buffID, buff->m_DescriptionID));
            ++line;
            wrote = true;
        }
    }
    return wrote;
}

void GalaxyUISpacePopUp::SwitchIconStatus(const std::vector<Ref<Node>>& icons, int state) {
    // States 1 to 3 light the icon one index lower, so state 2 shows icons[1] alone, and state 0
    // hides all three. A list of any other length is left as it is.
    if (icons.size() != 3 || state < 0 || state > 3) return;
    for (int i = 0; i < 3; ++i) ShowIfPresent(icons.at(i), state == i + 1);
}

void GalaxyUISpacePopUp::SetObjPos(Vec3 worldPos) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!galaxy || !hud) return;
    const Ref<engine::Camera> mapCamera = galaxy->GetGalaxyCamera();
    const Ref<engine::Camera> uiCamera = hud->GetMainUICamera();
    if (!mapCamera || !uiCamera) return;
    // The map and the interface have separate cameras, so the point goes through viewport
    // coordinates, which mean the same screen spot to both. The depth from the map camera has no
    // use in the interface and is reset to zero.
    Vec3 at = uiCamera->ViewportToWorld(mapCamera->WorldToViewport(worldPos));
    at.z = 0;
    GetNode()->SetPosition(at);
}

void GalaxyUISpacePopUp::CheckIsInFirstTutorial() {
    if (!m_Type2Frame01ObjObj) return;
    // This only hides the row, so it has to run after the layout has been shown.
    if (TutorialFlowMgr::Instance().IsInStartTutorial()) ShowIfPresent(m_Type2Frame01ObjObj->Find("State"), false);
}

void GalaxyUISpacePopUp::RefreshStellarInfo() {
    const Maybe<StellarQueryInfoBase> info = SysPluginGalaxy::GetStellarQueryInfo();
    // Without an answer to the stellar query the label keeps its text.
    if (!info || !Stellar_textRoundTime) return;
    Stellar_textRoundTime->SetText(Format::SecondsFormat_WithString(static_cast<int>(info->next_battle_time)));
}

// Resource field

void GalaxyUISpacePopUp::ShowRes(int mapID, const MapObjectData& rssData, const std::string& resName,
                                 const PlayerSet& player) {
    // Starts from a fresh struct so that no field of the previous target survives. SelCoord is
    // taken from it and must be set before _UpdatePerSec below, which looks the field up by those
    // coordinates.
    m_SelectObjFreeGoInfo = FreeGoInfo();
    m_SelectObjFreeGoInfo.m_TargetObjectType = static_cast<ObjectType>(rssData.type);
    m_SelectObjFreeGoInfo.m_TargetMapInfo = UserMapInfo(static_cast<int16_t>(mapID), rssData.map_x, rssData.map_y);
    SelCoord = m_SelectObjFreeGoInfo.m_TargetMapInfo;
    SelPlayerMapData = {};
    SelObjMapData = rssData;
    SelObjTableData = SysPluginGalaxy::GetObjectData(static_cast<int>(rssData.id));
    // Starts the bar's text cycle with the remaining time for a newly opened field.
    m_barTimer = 0;
    currPlayer = player;
    currTargetName = resName;
    m_currOwnerID = rssData.occupant_id;
    // A field is no monster: its Attack goes for the gatherer, not on a hunt.
    for (const Ref<Node>& panel : listMonster) ShowIfPresent(panel, false);

    if (m_Type1ResSpriteObj) {
        ShowIfPresent(m_Type1ResSpriteObj, true);
        if (SelObjTableData) m_Type1ResSpriteObj->SetSprite(std::string(SelObjTableData->m_IconName));
    }
    SetTextIfPresent(m_Type1TitleLabelObj, resName);
    SetPositionLine();
    ShowIfPresent(m_Type1BtnInfoObj, false);
    // A free field can be labelled at once. For an occupied one the owner's name has to be
    // requested, and RefreshPopObjPlayer puts it in when it is supplied.
    if (rssData.occupant_id < 1) {
        _UpdatePlayer(-1, "");
    } else {
        QueryOccupant(rssData.occupant_id);
    }
    // Run once directly so that type, buttons and amounts are there at opening, before the timer's
    // first tick.
    _UpdatePerSec();
    CallRepeating(1, 1, &GalaxyUISpacePopUp::_UpdatePerSec);
}

void GalaxyUISpacePopUp::QueryOccupant(int64_t occupantID) {
    // For a resource field occupant_id names a march, not a player, so it is turned into the
    // owner's id before the detail query.
    const int64_t owner = SysPluginGalaxy::GetMarchDataOwnerID(occupantID);
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->QueryUserDetail(owner);
}

void GalaxyUISpacePopUp::_UpdatePlayer(int64_t playerID, const std::string& playerName) {
    // Stored before the label check because _UpdateText reads the name from currPlayer, even on a
    // page without the occupant label. An id below 1 means nobody and gives the grey placeholder.
    if (currPlayer) {
        currPlayer->playerID = playerID;
        currPlayer->playerName = playerName;
    }
    if (!textCcupy) return;
    ShowIfPresent(objCcupy, true);
    textCcupy->SetText(playerID < 1 ? Format::Fill("[A1B4B6FF]{0:S}[-]", Format::GetTextData(kNobody))
                                    : Format::GetColoredPlayerName(playerName, playerID));
}

void GalaxyUISpacePopUp::_UpdatePerSec() {
    // Six ticks make a cycle: 0 to 2 show the time left, 3 to 5 the amount gathered, and at 6 the
    // counter returns to 0.
    if (m_barTimer > 5) m_barTimer = 0;
    const Maybe<MapObjectData> field = SysPluginGalaxy::GetMapObjectData(SelCoord.map_x, SelCoord.map_y);
    // With no data for this position the tick changes nothing and the last values stay on the
    // page.
    if (!field) return;
    SelObjMapData = *field;
    m_currOwnerID = field->occupant_id;
    // Must come before _UpdateText, which picks its frame from the type set here.
    _UpdateBtnAndType(*field);
    _UpdateText();
    // The owner is asked for only when the page type has changed, for instance from free to
    // occupied, which spares a query on every tick.
    if (m_bTypeChanged) {
        if (field->occupant_id >= 1) QueryOccupant(field->occupant_id);
        m_bTypeChanged = false;
    }

    // Free fields have their labels under Info01 and occupied ones under Info03, matching the
    // parts that ShowFrame turns on.
    const Ref<Node> frame = m_CurrentPopupType == Type1_8 ? m_Type1Frame02Info01Obj : m_Type1Frame02Info03Obj;
    const Ref<ui::Label> amount = FindLabel(frame, "Label_Amount01");
    const Maybe<MarchObjectData> march = SysPluginGalaxy::GetMarchObjectData(field->occupant_id);
    if (march && field->occupant_id >= 1) {
        uint32_t restSecs = 0, totalSecs = 0, restUnit = 0, totalUnit = 0, restPoint = 0, totalPoint = 0, limit = 0,
                 limitAll = 0;
        // The call fills the eight counters by reference. Seconds, units and points each come as a
        // pair of rest and total.
        SysPluginMap::GetMiningInfo(field->occupant_id, restSecs, totalSecs, restUnit, totalUnit, restPoint, totalPoint,
                                    limit, limitAll);
        SetTextIfPresent(amount, Format::LongValueFormat(static_cast<int64_t>(restPoint)));
        if (m_CurrentPopupType == Type1_6 && m_Type1Frame02ObjProgress) {
            // A total of zero would divide by zero, so the bar is then left alone. With 600
            // seconds in all and 150 left, the value is 450 / 600 = 0.75.
            if (const auto bar = m_Type1Frame02ObjProgress->GetComponent<ui::ProgressBar>(); bar && totalSecs > 0) {
                bar->SetValue(static_cast<float>(totalSecs - restSecs) / static_cast<float>(totalSecs));
            }
            std::string line;
            if (m_barTimer < 3) {
                line = Format::Captioned(Format::GetTextData(kGatherTime), Format::GetTextData(kHoursMinutesSeconds));
                // The text holds numbered places for hours, minutes and seconds, replaced by hand
                // with padded numbers: 3725 seconds give 01, 02 and 05.
                line = engine::Replace(engine::Replace(engine::Replace(line, "{0}", TwoDigits(restSecs / 3600)), "{1}",
                                                       TwoDigits(restSecs % 3600 / 60)),
                                       "{2}", TwoDigits(restSecs % 60));
            } else {
                // Shows what has been gathered, not what is left: 1000 units in all with 400 to go
                // are passed as 600 and 1000.
                line = engine::Replace(
                    engine::Replace(Format::GetTextData(kGathered), "{0}",
                                    Format::LongValueFormat(static_cast<int64_t>(totalUnit - restUnit))),
                    "{1}", Format::LongValueFormat(static_cast<int64_t>(totalUnit)));
            }
            SetTextIfPresent(FindLabel(m_Type1Frame02ObjProgress, "Label_Progress"), line);
        }
    } else {
        // Reached for a free field and also when the occupying march has no data; both show the
        // field's own value.
        SetTextIfPresent(amount, Format::LongValueFormat(static_cast<int64_t>(field->value)));
        // What a gathering march that the player forms next may carry away.
        FormatInfoMgr::Instance().g_SelectMiningLord = field->value;
    }
    ++m_barTimer;
}

void GalaxyUISpacePopUp::_UpdateBtnAndType(const MapObjectData& data) {
    const int64_t owner = SysPluginGalaxy::GetMarchDataOwnerID(data.occupant_id);
    isSelfGuildExist = GuildManager::IsSelfGuildInfoExist();
    isSelfPlayerID = GalaxyMain::instance && owner == SysPluginPlayer::GetUserID();
    // The player counts as a member of the same guild even without one, so code that must tell the
    // two apart has to test isSelfPlayerID first, as the chain below does.
    isSameGuild = isSelfPlayerID || (isSelfGuildExist && GuildManager::IsSameGuild(owner));
    isSameGalaxy = ComputeSameGalaxy();

    const bool free = data.occupant_id < 1;
    // The galaxy is tested first, since a field elsewhere offers no actions whoever holds it.
    // AddShowBtn still runs with null so that the notice about another map is kept up to date.
    if (!isSameGalaxy) {
        SetType(free ? Type1_8 : Type1_7);
        RefreshPopUp(AddShowBtn(nullptr));
    } else if (free) {
        SetType(Type1_8);
        RefreshPopUp(AddShowBtn(PopUpType_SameServer_CanCollectRss));
    } else if (isSelfPlayerID) {
        SetType(Type1_6);
        RefreshPopUp(AddShowBtn(PopUpType_SameServer_MeOwnRss));
    } else if (isSameGuild) {
        SetType(Type1_7);
        RefreshPopUp(AddShowBtn(PopUpType_SameServer_AllyOwnRss));
    } else {
        // Allied and enemy fields share this type, so a change between them does not raise
        // m_bTypeChanged; only the buttons differ.
        SetType(Type1_7);
        RefreshPopUp(AddShowBtn(PopUpType_SameServer_EnemyOwnRss));
    }
    SelObjMapData = data;
    if (m_CurrentPopupType != Type1_8 && m_Type1Frame02Info03Obj) {
        // The detail button is looked up under Info03 because a free field has no owner to show
        // details of.
        if (const Ref<Node> detail = m_Type1Frame02Info03Obj->Find("Btn_Detail")) {
            ui::Listen(detail).click = {this, &GalaxyUISpacePopUp::OnClickOwnerInfo};
        }
    }
}

void GalaxyUISpacePopUp::_UpdateText() {
    Ref<Node> frame;
    // Only the resource field types have a frame here; for any other type the method returns
    // without touching a label.
    if (m_CurrentPopupType == Type1_6 || m_CurrentPopupType == Type1_7) frame = m_Type1Frame02Info03Obj;
    if (m_CurrentPopupType == Type1_8) frame = m_Type1Frame02Info01Obj;
    if (!frame) return;
    SetTextIfPresent(FindLabel(frame, "Label_Subtitle01"), Format::GetTextData(kResTitle1));
    SetTextIfPresent(FindLabel(frame, "Label_Subtitle02"), Format::GetTextData(kResTitle2));
    SetTextIfPresent(FindLabel(frame, "Label_Subtitle03"), Format::GetTextData(kResTitle3));
    SetTextIfPresent(FindLabel(frame, "Label_Amount02"),
                     m_CurrentPopupType == Type1_8 || !currPlayer ? std::string("-") : currPlayer->playerName);
    std::string guildLine = "-";
    // Zero means that no guild holds the position. The dash also remains when the guild is known
    // by id but its data cannot be found.
    const uint32_t guildID =
        GalaxyGuildAreaManager::Instance().CheckPositionInGuildTerritory(SelCoord.map_x, SelCoord.map_y, false);
    if (guildID != 0) {
        if (const Maybe<::GuildInfo> guild = GalaxyGuildAreaGridPlane::GetGuildInfo(guildID)) {
            guildLine = Format::GuildTaggedName(guild->short_name, guild->name);
        }
    }
    SetTextIfPresent(FindLabel(frame, "Label_Amount03"), guildLine);
}

void GalaxyUISpacePopUp::RefreshPopObjData() {
    // ShowSpace clears both selections, so a refresh that arrives while empty space is shown stops
    // here.
    if (!SelObjMapData && !SelPlayerMapData) return;
    const Maybe<MapObjectData> field = SysPluginGalaxy::GetMapObjectData(SelCoord.map_x, SelCoord.map_y);
    if (!field) {
        // The object is no longer at these coordinates, so GalaxyMain is told to put the pop-up
        // away instead of showing stale data.
        if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->ShowPopUpTool(false);
        return;
    }
    SetTextIfPresent(textPower, field->battle_power == 0
                                    ? Format::GetTextData(kNobody)
                                    : Format::LongValueFormat(static_cast<int64_t>(field->battle_power)));
    _UpdateBtnAndType(*field);
    // Unlike the timer tick, this refresh asks for the occupant each time, whether or not the type
    // has changed.
    if (field->occupant_id < 1) {
        _UpdatePlayer(-1, "");
    } else {
        QueryOccupant(field->occupant_id);
    }
    _UpdateText();
}

void GalaxyUISpacePopUp::RefreshPopObjPlayerRes(const QueryUserDetailInfo& data) {
    // The panel has three labels; further resources are not shown.
    for (size_t i = 0; i < data.res_value.size() && i < objEnergy_textList.size(); ++i) {
        SetTextIfPresent(objEnergy_textList.at(i), Format::ValueToSIPrefix(data.res_value.at(i)));
    }
    SetTextIfPresent(objInfo_KillNumText, Format::LongValueFormat(static_cast<int64_t>(data.KillCount)));
    SetTextIfPresent(objInfo_CombatPowerText, Format::LongValueFormat(static_cast<int64_t>(data.CombatPower)));
}

void GalaxyUISpacePopUp::RefreshPopObjPlayerRes() {
    // The variant without data blanks the same labels, so that one player's figures are not read
    // as those of the next.
    for (const Ref<ui::Label>& label : objEnergy_textList) SetTextIfPresent(label, "");
    SetTextIfPresent(objInfo_KillNumText, "");
    SetTextIfPresent(objInfo_CombatPowerText, "");
}

void GalaxyUISpacePopUp::RefreshPopObjPlayer(int64_t playerID, const std::string& playerName) {
    // Names may arrive after the selection or the gatherer has changed. If march owner A was asked
    // for and B now holds the field, A's answer does not match and is dropped.
    if (!SelObjMapData || playerID != SysPluginGalaxy::GetMarchDataOwnerID(SelObjMapData->occupant_id)) return;
    // Order matters: _UpdateText takes the name from currPlayer, which this call fills.
    _UpdatePlayer(playerID, playerName);
    _UpdateText();
}

// Pirate bases and cores

void GalaxyUISpacePopUp::SelectStellarTarget(int mapID, const MapObjectData& data, const std::string& mapObjName) {
    // Common first half of ShowPirateBuilding and ShowCoreObj. It stores the selection and fills
    // the labels both pages share, but chooses no type and binds no buttons; the callers do that
    // after setting their own timer fields.
    PressDownObj = nullptr;
    SelCoord = UserMapInfo(static_cast<int16_t>(mapID), data.map_x, data.map_y);
    SelObjMapData = data;
    SelObjTableData = SysPluginGalaxy::GetObjectData(static_cast<int>(data.id));
    SelPlayerMapData = {};
    SetIllustration(SelObjTableData);
    SwitchIconStatus(m_Type2Frame01StatusAry, 3);
    currPlayer = {};
    currTargetName = mapObjName;
    SetTextIfPresent(m_Type2Frame01InfoTitleLabelObj, Format::GetTextData(kRewards));
    if (const Ref<MainUIMgr> hud = MainUIMgr::instance) hud->Galaxy_StellarQueryInfo(mapID, data.map_x, data.map_y);
    if (m_Type2Frame01ObjSpriteObj && SelObjTableData) {
        m_Type2Frame01ObjSpriteObj->SetSprite(std::string(SelObjTableData->m_IconName));
    }
    SetStellarLook();
    SetPositionLine();
    SetTextIfPresent(textName, "");
    if (SelObjTableData) {
        // The name from the object table, completed with its level, replaces the one passed in,
        // which remains only when there is no table row.
        currTargetName = Format::Text(SelObjTableData->m_NameID, SelObjTableData->m_LV);
        SetTextIfPresent(m_Type2TitleLabelObj, currTargetName);
    }
}

void GalaxyUISpacePopUp::ShowPirateBuilding(int mapID, const MapObjectData& data, const std::string& mapObjName) {
    SelectStellarTarget(mapID, data, mapObjName);
    if (SelObjTableData) {
        SetTextIfPresent(m_Type2Frame01HintLabelObj, Format::Text(kPirateHint, SelObjTableData->m_Variable.at(2),
                                                                  SelObjTableData->m_Variable.at(3)));
    }
    HideLevel();

    // For pirate bases and cores occupant_id is not a march but an end time in Unix seconds, so it
    // must not go to QueryOccupant.
    m_LeftTime = engine::DateTime::FromUnixSeconds(static_cast<double>(data.occupant_id));
    if (m_Type2Frame01StatusLabelObj) {
        // The end is given in seconds and the clock in milliseconds, so both become DateTime
        // before subtracting: an end at 1000 s and a clock at 940000 ms leave 60 seconds. Writing
        // it here fills the label when the page opens.
        const engine::TimeSpan left = m_LeftTime - engine::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds());
        m_Type2Frame01StatusLabelObj->SetText(Format::Countdown(left.TotalSeconds()));
    }
    m_RefreshTime = true;
    isSameGalaxy = ComputeSameGalaxy();
    // Has to precede SetType, because ShowFrame reads it as the bookmark flag of this page.
    m_Type2_1 = true;
    SetType(Type2_1);
    RefreshPopUp(AddShowBtn(isSameGalaxy ? PopUpType_SameServer_PirateBase : PopUpType_DiffServer_PirateBase));
    // The list is shared with the menu shown before, so a base without drops clears it.
    ShowLevelRewards(SelObjTableData);
}

void GalaxyUISpacePopUp::ShowCoreObj(int mapID, const MapObjectData& data, const std::string& mapObjName) {
    SelectStellarTarget(mapID, data, mapObjName);
    SetTextIfPresent(m_Type2Frame01HintLabelObj, "");
    HideLevel();

    m_LeftTime = engine::DateTime::FromUnixSeconds(static_cast<double>(data.occupant_id));
    // Set before SetType, whose branch for this group leaves the flag standing.
    m_RefreshTime = true;
    UpdateTime();
    isSameGalaxy = ComputeSameGalaxy();
    SetType(Type2_6);
    RefreshPopUp(AddShowBtn(isSameGalaxy ? PopUpType_SameServer_Core : PopUpType_DiffServer_Core));
    SetTextIfPresent(m_Type2Frame1Info02SubTitleLabel1, Format::GetTextData(kCoreBuffTitle));
    if (SelObjTableData) {
        std::vector<int> ids, counts, equipment, equipmentCounts;
        // The buff of a core is stored as a drop group, named by the first variable of its row;
        // only the first entry counts.
        SysPluginData::GetDropListArrayByDropGroupID(SelObjTableData->m_Variable.at(0), ids, counts, equipment,
                                                     equipmentCounts);
        if (!ids.empty()) {
            // Two forms are accepted. If the first id is kBuffItem, the buff id is the count
            // beside it: ids {195} with counts {40} give buff 40. Any other first id is the buff
            // id itself, so ids {310} give buff 310.
            const int buffID = ids.front() == kBuffItem && !counts.empty() ? counts.front() : ids.front();
            if (const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffID)) {
                SetTextIfPresent(m_Type2Frame1Info02TypeLabel,
                                 TableValueFormat::_TableValueFormat_BuffData(buffID, buff->m_DescriptionID));
            }
        }
    }
    // A value below 1 shows an empty line instead of a zero.
    SetTextIfPresent(m_Type2Frame01InfoLabelObj, data.value < 1 ? std::string() : Format::Text(kCoreValue, data.value));
}

// Empty space

void GalaxyUISpacePopUp::ShowSpace(const UserMapInfo& coord, Vec3 /*showPos*/) {
    for (const auto* list : {&listMonster, &listStellar, &listPVE}) {
        for (const Ref<Node>& panel : *list) ShowIfPresent(panel, false);
    }
    for (const Ref<Node>& panel : listPlayerRes) ShowIfPresent(panel, true);
    if (IllusBG) {
        // Empty space has no table row, so a blank one carries the picture name through
        // GetIconName, the same path that SetIllustration uses for real objects.
        ObjectData blank;
        blank.m_IconName = "pic_map_031";
        const Ref<ResourcesLoader> loader = ResourcesLoader::Instance();
        IllusBG->SetTexture(loader ? loader->GetAssetObject<engine::Texture>(blank.GetIconName()) : nullptr);
    }
    ShowIfPresent(objBuildingInfo, true);
    for (const Ref<Node>& part : {objHotFriend, objCcupy, objTime, objPower, objEnergy, objInfo})
        ShowIfPresent(part, false);
    tempShowPopType.clear();
    Show();
    // The selection is replaced before ComputeSameGalaxy, SetPositionLine and SetType run, as all
    // three read SelCoord. Clearing the object and player data also marks the page as one that
    // RefreshPopObjData must leave alone.
    SelCoord = coord;
    SelPlayerMapData = {};
    currPlayer = {};
    SelObjMapData = {};
    currTargetName = Format::GetTextData(kEmptySpace);
    isSameGalaxy = ComputeSameGalaxy();
    HideLevel();
    SetTextIfPresent(textType, currTargetName);
    SetTextIfPresent(textName, currTargetName);
    if (spriteType) spriteType->SetSprite("icon_space");
    SetPositionLine();
    if (infoTable) infoTable->Reposition();
    SetTextIfPresent(m_Type1TitleLabelObj, currTargetName);
    // Comes before RefreshPopUp, which binds into the slots that this type selects.
    SetType(Type1_4);
    if (isSameGalaxy) {
        // Members of a guild get the list with guild management, others the plain one. AddShowBtn
        // may still return it empty when the viewed map is not the home map.
        tempShowPopType = AddShowBtn(GuildManager::IsSelfGuildInfoExist() ? PopUpType_SameServer_EmptySpace_GuildManage
                                                                          : PopUpType_SameServer_EmptySpace);
        RefreshPopUp(tempShowPopType);
    } else {
        RefreshPopUp(AddShowBtn(PopUpType_DiffServer_EmptySpace));
    }
}
