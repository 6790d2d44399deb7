/*
 * Works out and shows the summary of the chosen troop: ship counts, action cost or load, power and
 * a hint on the odds. DetectSummaryGrid is the way in for counts, cost and load; it picks the
 * visible fields by the order's state, computes the numbers, writes the labels and lays out the
 * grid last. DetectPower is a separate way in, which fills the power fields before the hint and
 * labels read them. For some rally targets the cost arrives later through OnRallyTargetFound,
 * which then lays out the grid again.
 */
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"

namespace {

constexpr TextId kTotalPower{101000026};
constexpr TextId kHeroPower{201010020};
constexpr TextId kShipCountLine{101000032};
constexpr TextId kOfMax{100002003};
constexpr TextId kLoad{101000030};
constexpr TextId kRallyShips{201010021};
constexpr TextId kReinforceShips{201030002};
constexpr TextId kRallyFull{201020026};
// First of five consecutive texts, one for each grade: grade 1 uses this id and grade 5 the id
// four higher.
constexpr int kHintTexts = 201010045;
constexpr int kTutorialPowerStep = 46;

}  // namespace

// The summary: power, counts, load and time, and the hints.

void UIFormatInfoShipList::RepositionSummary() {
    if (m_SummaryGrid) m_SummaryGrid->Reposition();
}

// Nothing changes without an order, since the state comes from it. The flag for the first pass
// matters only for mining, where it is passed on to DetectNormalShipCount.
void UIFormatInfoShipList::DetectSummaryGrid(bool isFirstDetect) {
    if (!m_SelectFreeGoInfo) return;
    const int state = State();
    const bool rallyOrSupport = state == FreeGoState::GO_RALLY_JOIN || state == FreeGoState::GO_SUPPORT;
    if (m_ShipQandABtn) m_ShipQandABtn->SetLocalPosition(rallyOrSupport ? m_ShipQandABtnPos1 : m_ShipQandABtnPos2);
    ShowIfPresent(m_RallyShipCountObj, state == FreeGoState::GO_RALLY_JOIN);
    ShowIfPresent(m_ReinforceShipCountObj, state == FreeGoState::GO_SUPPORT);
    switch (state) {
        case FreeGoState::GO_MINING:
        case FreeGoState::GO_PLAYER:
        case FreeGoState::GO_PLAYERHOME:
            DetectNormalShipCount(state == FreeGoState::GO_MINING && isFirstDetect);
            ShowIfPresent(m_APCostObj, false);
            ShowIfPresent(m_LoadCountObj, true);
            DetectLoadCount();
            break;
        case FreeGoState::GO_BARBARIAN:
            DetectNormalShipCount(false);
            ShowIfPresent(m_APCostObj, true);
            ShowIfPresent(m_LoadCountObj, false);
            SetAPCostLabel(FormatInfoMgr::GetTroopAPCount(m_SelectFreeGoInfo.Get()));
            break;
        case FreeGoState::GO_RALLY_JOIN:
            // Runs both before and after the normal count. The first pass sets the ships already
            // in the rally and its limit; the second puts the selection as it then stands into the
            // total. With 400 in the rally and a selection that goes from 300 to 100, the total
            // goes from 700 to 500.
            DetectRallyShipCount();
            DetectNormalShipCount(false);
            DetectRallySetAPCostOrLoadCount();
            DetectRallyShipCount();
            SetRallyShipCount();
            break;
        case FreeGoState::GO_SUPPORT:
            // The same double pass as for a rally: first the current number and the limit, then a
            // total that matches the final selection.
            DetectReinforceShipCount();
            DetectNormalShipCount(false);
            ShowIfPresent(m_APCostObj, false);
            ShowIfPresent(m_LoadCountObj, true);
            DetectLoadCount();
            DetectReinforceShipCount();
            SetReinforceShipCount();
            break;
        default:
            DetectNormalShipCount(false);
            ShowIfPresent(m_APCostObj, false);
            ShowIfPresent(m_LoadCountObj, false);
            break;
    }
    ShowIfPresent(m_NormalShipCountObj, true);
    SetNormalShipCount();
    // Comes last, after each field has been shown or hidden, so that the layout fits what is
    // visible.
    RepositionSummary();
}

// With a rally selected, the start count and the limit come from that rally. Without one the
// player is opening a new rally, so it starts at 0 and its limit depends on the captains.
void UIFormatInfoShipList::DetectRallyShipCount() {
    if (m_SelectRallyInfo) {
        m_RallyStartShipCount = RallyInfoMgr::GetRallyMemberShipTotalCount(m_SelectRallyInfo->rally_id);
        m_RallyTotalShipCount = m_RallyStartShipCount + m_NormalSelectShipCount;
        m_RallyMaxShipCount = static_cast<int>(m_SelectRallyInfo->max_ship_count);
        // A rally with no room left is announced and the window is unloaded, yet the function
        // still returns normally. JoinRallyCreateTroop tests the same fields afterwards, so they
        // have to be set before this point.
        if (m_RallyStartShipCount == m_RallyMaxShipCount) {
            Msg::Show(kRallyFull);
            FlowMgr::instance->UnLoadScene(Scene::FormatInfo);
        }
        return;
    }
    m_RallyStartShipCount = 0;
    m_RallyTotalShipCount = m_NormalSelectShipCount;
    const Maybe<std::vector<int16_t>> captains = FormatInfoMgr::ChangeHeroIDToShortArr(m_FirstHeroID, m_SecondHeroID);
    if (!captains) return;
    // The limit is asked for again only when the pair of captains has changed; otherwise the one
    // found earlier stays. Swapping first and second captain counts as a change.
    if (m_FirstHeroID == m_TempFirstHeroID && m_SecondHeroID == m_TempSecondHeroID) return;
    m_RallyMaxShipCount = SysPluginGuild::GetRallyMaxShipCount(static_cast<int>(captains->size()), *captains);
    m_TempFirstHeroID = m_FirstHeroID;
    m_TempSecondHeroID = m_SecondHeroID;
}

// Chooses between action cost and load for a rally. Monster bases and monsters show the cost, a
// player base the cost once its map object is known, and the remaining cases the load.
void UIFormatInfoShipList::DetectRallySetAPCostOrLoadCount() {
    const auto showLoad = [this] {
        ShowIfPresent(m_APCostObj, false);
        ShowIfPresent(m_LoadCountObj, true);
        DetectLoadCount();
    };
    if (!m_SelectFreeGoInfo) return showLoad();
    const int type = TargetType();
    if (type == ObjectType::PLAYER_BASE) {
        const UserMapInfo cell = SysPluginGalaxy::GetStaticMapObjPos(m_SelectFreeGoInfo->m_TargetID);
        if (const Maybe<MapObjectData> object = SysPluginGalaxy::GetMapObjectData(cell.map_x, cell.map_y)) {
            ShowIfPresent(m_APCostObj, true);
            SetAPCostLabel(FormatInfoMgr::GetTroopAPCont(object->id));
            ShowIfPresent(m_LoadCountObj, false);
        } else if (m_SelectFreeGoInfo->m_TargetID < 0) {
            // The object is not known yet, so both fields are shown until the query answers.
            // ShowRallyTarget then hides the one that does not apply.
            ShowIfPresent(m_APCostObj, true);
            ShowIfPresent(m_LoadCountObj, true);
            if (SysPlugin::instance) {
                SysPlugin::instance->Galaxy->QuerySingleObjInfo(m_SelectFreeGoInfo->m_TargetID,
                                                                &UIFormatInfoShipList::OnRallyTargetFound);
            }
        } else {
            showLoad();
        }
        return;
    }
    if (type == ObjectType::BARBARIAN_BASE || type == ObjectType::USE_MONSTER) {
        ShowIfPresent(m_APCostObj, true);
        SetAPCostLabel(FormatInfoMgr::GetTroopAPCount(m_SelectFreeGoInfo.Get()));
        ShowIfPresent(m_LoadCountObj, false);
        return;
    }
    showLoad();
}

void UIFormatInfoShipList::OnRallyTargetFound(const Maybe<MapObjectData>& object) {
    // The answer can arrive after the window has closed, or without an object; in both cases the
    // fields are left as they are.
    if (Instance && object) Instance->ShowRallyTarget(*object);
}

// Decides again from the type of the object found, which was not known when the grid was first
// laid out.
void UIFormatInfoShipList::ShowRallyTarget(const MapObjectData& object) {
    SetAPCostLabel(FormatInfoMgr::GetTroopAPCont(object.id));
    const bool monster = object.type == ObjectType::BARBARIAN_BASE || object.type == ObjectType::USE_MONSTER;
    ShowIfPresent(m_APCostObj, monster);
    ShowIfPresent(m_LoadCountObj, !monster);
    if (!monster) DetectLoadCount();
    // Needed because this runs after DetectSummaryGrid has finished, and one of the two fields has
    // just been hidden.
    RepositionSummary();
}

// A selected reinforcement takes precedence over the id in the order. With neither, the three
// counts keep their former values.
void UIFormatInfoShipList::DetectReinforceShipCount() {
    uint32_t current = 0, limit = 0;
    if (m_SelectReinforceInfo) {
        ReinforceInfoMgr::Instance().GetReinforcePowerLimit(m_SelectReinforceInfo->m_ReinforceID, current, limit);
        // The limit ends up in an int. Uncapped, 4294967295 would turn into -1, and
        // SetReinforceShipCount would then show an empty label.
        limit = std::min<uint32_t>(limit, std::numeric_limits<int>::max());
    } else if (m_SelectFreeGoInfo && m_SelectFreeGoInfo->m_ReinforceID > 0) {
        ReinforceInfoMgr::Instance().GetReinforcePowerLimit(m_SelectFreeGoInfo->m_ReinforceID, current, limit);
    } else {
        return;
    }
    m_ReinforceStartShipCount = static_cast<int>(current);
    m_ReinforceTotalShipCount = m_ReinforceStartShipCount + m_NormalSelectShipCount;
    m_ReinforceMaxShipCount = static_cast<int>(limit);
}

void UIFormatInfoShipList::DetectLoadCount() {
    if (!m_LoadCountLabel || m_ShipItemInfoList.empty()) return;
    std::vector<FormatInfoShipItemInfo> plain;
    // The total is computed from plain records, so the shared ones are copied out first.
    for (const auto& record : m_ShipItemInfoList) plain.push_back(*record);
    m_TotalLoadCount = FormatInfoMgr::Instance().GetTroopTotalLoadCountByTroop(&plain, m_FirstHeroID, m_SecondHeroID);
    // Rounded for display only, with halves going away from zero: 1234.5 is shown as 1235. The
    // member keeps the unrounded sum.
    const int whole = engine::ToInt(std::round(m_TotalLoadCount));
    m_LoadCountLabel->SetText(Format::Captioned(Format::GetTextData(kLoad), Format::ValueFormat(whole)));
}

void UIFormatInfoShipList::SetNormalShipCount() {
    if (!m_NormalShipCountLabel) return;
    // A selection of 0 out of 500 is shown, as is 500 out of 500; 501 out of 500, or a limit of 0,
    // gives an empty label.
    const bool inRange =
        m_NormalSelectShipCount >= 0 && m_NormalSelectShipCount <= m_NormalMaxShipCount && m_NormalMaxShipCount >= 1;
    m_NormalShipCountLabel->SetText(
        inRange ? Format::Text(kShipCountLine, Format::Text(kOfMax, Format::ValueFormat(m_NormalSelectShipCount),
                                                            Format::ValueFormat(m_NormalMaxShipCount)))
                : std::string());
}

void UIFormatInfoShipList::SetAPCostLabel(int number) {
    if (!m_APCostLabel) return;
    // Here -1 means that there is no cost to show and gives an empty label, anything lower is
    // shown as 0, and 0 or more is formatted as it is.
    m_APCostLabel->SetText(number < -1 ? "0" : number == -1 ? std::string() : Format::ValueFormat(number));
}

void UIFormatInfoShipList::SetRallyShipCount() {
    if (!m_RallyShipCountLabel) return;
    std::string text;
    // Shown only while the total fits the limit: 500 of 500 appears, 501 of 500 leaves the label
    // empty. A limit of 0 hides the line too.
    if (m_RallyStartShipCount >= 0 && m_RallyTotalShipCount >= 0 && m_RallyMaxShipCount > 0 &&
        m_RallyTotalShipCount <= m_RallyMaxShipCount) {
        text = Format::Captioned(
            Format::GetTextData(kRallyShips),
            Format::Text(kOfMax, Format::ValueFormat(m_RallyTotalShipCount), Format::ValueFormat(m_RallyMaxShipCount)));
    }
    m_RallyShipCountLabel->SetText(text);
}

void UIFormatInfoShipList::SetReinforceShipCount() {
    if (!m_ReinforceShipCountLabel) return;
    std::string text;
    // Reinforcing a mining fleet shows no count, even when the numbers are in range.
    const bool mining =
        m_SelectReinforceInfo && m_SelectReinforceInfo->m_ReinforceShow == ReinforceInfoEnums::ReinforceShow::MINING;
    if (m_ReinforceStartShipCount >= 0 && m_ReinforceTotalShipCount >= 0 && m_ReinforceMaxShipCount > 0 &&
        m_ReinforceTotalShipCount <= m_ReinforceMaxShipCount && !mining) {
        text = Format::Captioned(Format::GetTextData(kReinforceShips),
                                 Format::Text(kOfMax, Format::ValueFormat(m_ReinforceTotalShipCount),
                                              Format::ValueFormat(m_ReinforceMaxShipCount)));
    }
    m_ReinforceShipCountLabel->SetText(text);
}

// Compares the chosen ships with the target and refreshes the power lines. Missing records are
// skipped.
void UIFormatInfoShipList::DetectPower() {
    std::vector<FormatInfoShipItemInfo> plain;
    for (const auto& record : m_ShipItemInfoList) {
        if (record) plain.push_back(*record);
    }
    m_MyAllShipPower = FormatInfoMgr::GetTroopTotalShipPower(&plain);
    const bool pirate = TargetType() == ObjectType::BARBARIAN && m_SelectFreeGoInfo->m_TargetMarchObjData.ID != 0;
    // Only a pirate fleet with a known object has a power to look up; in the other cases 1 is
    // used.
    m_TargetShipPower = pirate ? FormatInfoMgr::GetTargetTotalShipPower(m_SelectFreeGoInfo->m_TargetMarchObjData) : 1;
    // Must follow the two assignments above, because the hint is graded from both members.
    SetFormatPowerHint();
    // The top lines show the power of the chosen ships and that of the captains who lead them.
    const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    m_TotalPower = m_MyAllShipPower;
    // An id below 1 means an empty captain's place and adds 0, so no lookup is made for it.
    m_HeroPower = (m_FirstHeroID >= 1 ? heroes.GetHeroPowerByHeroID(m_FirstHeroID) : 0) +
                  (m_SecondHeroID >= 1 ? heroes.GetHeroPowerByHeroID(m_SecondHeroID) : 0);
    ShowPower();
}

void UIFormatInfoShipList::ShowPower() {
    if (m_TotalPowerLabel)
        m_TotalPowerLabel->SetText(
            Format::Captioned(Format::GetTextData(kTotalPower), Format::ValueFormat(m_TotalPower)));
    if (m_HeroPowerLabel)
        m_HeroPowerLabel->SetText(Format::Captioned(Format::GetTextData(kHeroPower), Format::ValueFormat(m_HeroPower)));
}

// Grades the fight for pirates and monsters; other targets get an empty hint, which also removes
// one left from an earlier target.
void UIFormatInfoShipList::SetFormatPowerHint() {
    if (!m_MarchHintLabel) return;
    const int type = TargetType();
    if (type != ObjectType::BARBARIAN && type != ObjectType::USE_MONSTER) return m_MarchHintLabel->SetText("");
    int grade = static_cast<int>(FormatInfoMgr::DetectFormatPowerHintType(m_MyAllShipPower, m_TargetShipPower));
    const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    // At this tutorial step the grade is fixed, whatever the two powers say.
    if (tutorial.IsInStartTutorial() && tutorial.currID == kTutorialPowerStep) grade = 5;
    // Grade 3 picks text 201010047. A grade outside 1 to 5 has no text in the row and gives an
    // empty hint.
    m_MarchHintLabel->SetText(grade >= 1 && grade <= 5 ? Format::GetTextData(TextId{kHintTexts + grade - 1})
                                                       : std::string());
}
