/*
 * Opens the popup for a march on the galaxy map, either a roaming pirate or a USE monster, and
 * keeps the monster's countdown up to date. Both entry points store the march controller, look up
 * the object row through the march's owner_id, aim the selection at the march's position and then
 * fill in labels, buttons and rewards. For the monster, a repeating call rewrites the remaining
 * time and closes the menu once it has run out.
 */
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/base/Checked.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"

namespace {

constexpr TextId kInfoTitle{100006017};
constexpr TextId kPirateHint{202003009};
constexpr TextId kSurvival{202050009};
constexpr int kTutorialPirateEarly = 19499;
constexpr int kTutorialPirateLate = 19500;
constexpr int kTutorialLateStep = 48;

}  // namespace

// Both times are Unix seconds, and the subtraction is signed, so a past end gives a negative
// number instead of wrapping round. With an end of 1000, a clock at 990 leaves 10 and ended is
// false; at 1000 nothing is left and ended is already true.
std::string GalaxyUISpacePopUp::SurvivalText(int64_t nowSeconds, uint32_t endSeconds, bool& ended) {
    const int64_t left = int64_t{endSeconds} - nowSeconds;
    ended = left <= 0;
    return Format::Countdown(static_cast<double>(left));
}

Maybe<ObjectData> GalaxyUISpacePopUp::GetTutorialOData(const MarchObjectData& march) {
    // The tapped pirate's own row, whose fleet and spoils are those of its fight: the second pirate is tapped while
    // its step is still the one before, so the step alone would show the first pirate's.
    if (march.owner_id == kTutorialPirateEarly || march.owner_id == kTutorialPirateLate)
        return SysPluginGalaxy::GetObjectData(static_cast<int>(march.owner_id));
    // Any other owner falls back on the tutorial step, with the threshold included: step 47 gives
    // row 19499 and step 48 gives 19500.
    const int id = TutorialFlowMgr::Instance().currID >= kTutorialLateStep ? kTutorialPirateLate : kTutorialPirateEarly;
    return SysPluginGalaxy::GetObjectData(id);
}

// Needs a non-null controller, which both callers check before they get here. The map cell is
// derived from the march's world position, using x and z as the plane, because a march moves and
// the cell has to match where it is now.
void GalaxyUISpacePopUp::AimAtMarch(const Ref<GalaxyMarchController>& galaxyMC) {
    const Vec3 position = galaxyMC->GetMarchPosition();
    const MarchObjectData& march = galaxyMC->GetMarchObjectData();
    Vec2 cell;
    // Without a GalaxyMain instance there is no conversion, and the coordinates come from the
    // default cell.
    if (GalaxyMain::instance) cell = GalaxyMain::instance->PosToCoord(march.map_id, {position.x, position.z});
    SelCoord.map_id = march.map_id;
    SelCoord.map_x = static_cast<decltype(SelCoord.map_x)>(engine::ToInt(cell.x));
    SelCoord.map_y = static_cast<decltype(SelCoord.map_y)>(engine::ToInt(cell.y));
    // A march is neither a player's nor a fixed map object's record, so data left from an earlier
    // selection is cleared.
    SelPlayerMapData = {};
    SelObjMapData = {};
}

void GalaxyUISpacePopUp::ShowAttackPirate(Ref<GalaxyMarchController> galaxyMC) {
    // The controller is stored even when it is null, so a failed call still replaces the previous
    // march; the other popup state stays as it was.
    m_GalaxyMarchCtrl = galaxyMC;
    PressDownObj = nullptr;
    if (!galaxyMC) return;
    const MarchObjectData& march = galaxyMC->GetMarchObjectData();
    // In the opening tutorial the row may depend on the current step; outside it, owner_id is
    // directly the row's id.
    SelObjTableData = TutorialFlowMgr::Instance().IsInStartTutorial()
                          ? GetTutorialOData(march)
                          : SysPluginGalaxy::GetObjectData(static_cast<int>(march.owner_id));
    if (!SelObjTableData) return engine::Log::Error("NO DATA");
    // A local copy keeps the icon, name and hint on one row, whatever happens to SelObjTableData
    // during the calls below.
    const ObjectData row = *SelObjTableData;
    AimAtMarch(galaxyMC);
    SetIllustration(row);
    SwitchIconStatus(m_Type2Frame01StatusAry, 3);
    // A roaming pirate's record carries its end time in the guild field.
    m_LeftTime = engine::DateTime::FromUnixSeconds(static_cast<double>(march.guild_id));
    // The clock is read in milliseconds while the march's end time is in seconds, hence the two
    // different conversions before subtracting.
    const engine::DateTime now = engine::DateTime::FromUnixMilliseconds(engine::Time::UnixMilliseconds());
    SetTextIfPresent(m_Type2Frame01StatusLabelObj, (m_LeftTime - now).ToString());
    currPlayer = {};
    SetTextIfPresent(m_Type2Frame01InfoTitleLabelObj, Format::GetTextData(kInfoTitle));
    if (m_Type2Frame01ObjSpriteObj) m_Type2Frame01ObjSpriteObj->SetSprite(std::string(row.m_IconName));
    SetStellarLook();
    SetPositionLine();
    SetTextIfPresent(textName, "");
    currTargetName = Format::Text(TextId{row.m_NameID}, row.m_LV);
    SetTextIfPresent(m_Type2TitleLabelObj, currTargetName);
    SetTextIfPresent(m_Type2Frame01HintLabelObj, Format::Text(kPirateHint, row.m_Variable.at(2), row.m_Variable.at(3)));
    HideLevel();
    isSameGalaxy = ComputeSameGalaxy();
    m_Type2_1 = false;
    SetType(Type2_1);
    m_FollowsMarch = true;
    RefreshPopUp(AddShowBtn(PopUpType_AttackPirate));
    ShowLevelRewards(SelObjTableData);
}

// Follows the same order as the pirate popup, but the hint label carries the countdown, so the
// status label is blanked.
void GalaxyUISpacePopUp::ShowAttackUSEMonster(Ref<GalaxyMarchController> galaxyMC) {
    m_GalaxyMarchCtrl = galaxyMC;
    PressDownObj = nullptr;
    if (!galaxyMC) return;
    const MarchObjectData& march = galaxyMC->GetMarchObjectData();
    SelObjTableData = SysPluginGalaxy::GetObjectData(static_cast<int>(march.owner_id));
    if (!SelObjTableData) return engine::Log::Error("NO DATA");
    const ObjectData row = *SelObjTableData;
    AimAtMarch(galaxyMC);
    SwitchIconStatus(m_Type2Frame01StatusAry, 0);
    SetTextIfPresent(m_Type2Frame01StatusLabelObj, "");
    currPlayer = {};
    SetTextIfPresent(m_Type2Frame01InfoTitleLabelObj, Format::GetTextData(kInfoTitle));
    if (m_Type2Frame01ObjSpriteObj) m_Type2Frame01ObjSpriteObj->SetSprite(std::string(row.m_IconName));
    SetPositionLine();
    SetTextIfPresent(m_Type2TitleLabelObj, Format::Text(TextId{row.m_NameID}, row.m_LV));
    currTargetName = Format::Text(TextId{row.m_NameID}, row.m_LV);
    // Despite its name this value is used as an end time in Unix seconds, not as a duration. It is
    // looked up by the march's own ID, whereas the table row came from owner_id.
    m_USEMonsterSurvivalTime = UI_USEMonster_Manager::Instance().GetUSEMonsterSurvivalTime(march.ID);
    // Called directly so that the countdown is filled in without waiting for the repeating call
    // set up at the end.
    SetUSEMonsterSurvivalTime();
    isSameGalaxy = ComputeSameGalaxy();
    m_Type2_1 = false;
    SetType(Type2_1);
    m_FollowsMarch = true;
    RefreshPopUp(AddShowBtn(PopUpType_AttackUSEMonster));
    m_IsShowUSEMonster = true;
    ShowLevelRewards(SelObjTableData);
    // Cancelling first keeps a single repeating call when the popup is opened again for another
    // monster.
    CancelCall(&GalaxyUISpacePopUp::SetUSEMonsterSurvivalTime);
    CallRepeating(1, 1, &GalaxyUISpacePopUp::SetUSEMonsterSurvivalTime);
}

// Runs once on opening and then repeatedly, recomputing the remaining time from the server clock
// on each run, so a late or skipped run causes no drift. Without the hint label it returns at
// once, and the check for the end is skipped too.
void GalaxyUISpacePopUp::SetUSEMonsterSurvivalTime() {
    if (!m_Type2Frame01HintLabelObj) return;
    m_Type2Frame01HintLabelObj->SetText(Format::GetTextData(kSurvival));
    bool ended = false;
    const std::string left =
        SurvivalText(SysPlugin::CurServerDateTime().UnixSeconds(), m_USEMonsterSurvivalTime, ended);
    if (ended) CloseMenu();
    m_Type2Frame01HintLabelObj->SetText(Format::Fill("{0}{1}", Format::GetTextData(kSurvival), left));
}
