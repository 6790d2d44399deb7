/*
 * Fills the popup for a PVE object on the galaxy map: the selection state is replaced first, then
 * the title, hint, buttons and drop list are worked out from it. The object's table row supplies a
 * zone and group, these find the adventure stage, and for a settlement that stage leads on to the
 * race stage whose drops are shown. A missing row or stage does not stop the popup, as each step
 * has a fallback value.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/ObjectType.h"

namespace {

constexpr TextId kRewards = 100006017;

}  // namespace

void GalaxyUISpacePopUp::ShowPvePoint(int mapID, const MapObjectData& data, const std::string& mapObjName) {
    PressDownObj = nullptr;
    SelCoord = UserMapInfo(static_cast<int16_t>(mapID), data.map_x, data.map_y);
    SelObjMapData = data;
    SelObjTableData = SysPluginGalaxy::GetObjectData(static_cast<int>(data.id));
    SelPlayerMapData = {};
    currPlayer = {};
    SetIllustration(SelObjTableData);
    SwitchIconStatus(m_Type2Frame01StatusAry, 0);
    SetStellarLook();
    SetPositionLine();
    HideLevel();
    SetTextIfPresent(textName, "");
    m_RefreshTime = false;

    // Both entries must exist before either is read: a row holding {3, 7} gives zone 3 and group
    // 7, while a missing row or a single entry gives 0 and 0.
    const bool rowNamesStage = SelObjTableData && SelObjTableData->m_Variable.size() >= 2;
    const int zone = rowNamesStage ? SelObjTableData->m_Variable.at(0) : 0;
    const int group = rowNamesStage ? SelObjTableData->m_Variable.at(1) : 0;
    currTargetName = SelObjTableData ? Format::Text(SelObjTableData->m_NameID, SelObjTableData->m_LV) : mapObjName;
    SetTextIfPresent(m_Type2TitleLabelObj, currTargetName);
    const bool race = data.type == ObjectType::PVE_BASE_POINT;
    const Maybe<PveStageData> adventure = SyspluginQuest::GetStageDataByZoneAndGroup(zone, group);
    // A settlement pays what its race pays.
    const Maybe<PveStageData> stage =
        race && adventure ? SysPluginPVE::GetRaceQuestStageData(adventure->m_QuestID) : adventure;
    // The hint names the adventure stage even for a settlement, whose drops come from the race
    // stage.
    SetTextIfPresent(m_Type2Frame01HintLabelObj,
                     adventure ? SysPlugin::Sys_GetTextData(TextId{adventure->m_StageName}) : std::string());
    SetTextIfPresent(m_Type2Frame01StatusLabelObj, "");

    isSameGalaxy = ComputeSameGalaxy();
    m_Type2_1 = true;
    SetType(Type2_1);
    // A settlement's race opens once the adventure of its zone and group has been won and claimed.
    const BtnList& buttons = !race ? PopUpType_SameServer_PveAdventure
                             : SysPluginPVE::IsPveQuestCompleteByZoneAndGroup(zone, group)
                                 ? PopUpType_SameServer_PveRace
                                 : PopUpType_SameServer_PveRaceLocked;
    // The list chosen above is used only within the same galaxy; otherwise AddShowBtn receives
    // null.
    RefreshPopUp(AddShowBtn(isSameGalaxy ? &buttons : nullptr));
    SetTextIfPresent(m_Type2Frame01InfoTitleLabelObj, Format::GetTextData(kRewards));
    ShowDropList(stage ? stage->m_DropDataID : 0);
}
