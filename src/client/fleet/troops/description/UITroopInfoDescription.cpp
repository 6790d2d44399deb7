/*
 * Fills the troop list's description box with one of four layouts, chosen by the description type.
 * SetUp builds the layout and leaves it hidden; SetFreeGoInfo and SetReinforceInfo store what the
 * box is about and call SetDescription, which shows and refreshes it. For a march, the Detect
 * methods store a status or two powers, and the matching Set methods turn these into a button and
 * a hint, so each pair has to run in that order. Button taps open the formation scene, send a
 * march or scout, join a rally or show a message.
 */
#include "client/fleet/troops/description/UITroopInfoDescription.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/fleet/troops/description/UITroopInfoDescriptionRallyTimerItem.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UITroopInfoDescription);

namespace {

using Desc = TroopInfoEnums::DescriptionType;
using BtnStatus = TroopInfoEnums::DescriptionSize3BtnStatus;
using PowerHint = TroopInfoEnums::FormatPowerHintType;
using IconTroopType = TroopInfoEnums::IconTroopType;

constexpr TextId kCrashed{201010009};
constexpr TextId kTransporting{201010013};
constexpr TextId kInRally{201010005};
constexpr TextId kMakeTroopText{201010008};
constexpr TextId kNewTroop{201010002};
constexpr TextId kStartRally{202001002};
constexpr TextId kExplorationText{201010011};
constexpr TextId kScoutAtHome{201010010};
constexpr TextId kScoutGoingHome{201010014};
constexpr TextId kScoutOut{201010012};
constexpr TextId kScout{201010004};
constexpr TextId kShipCountHint{101000031};
/// The core's own refusal of an order for a fleet with no ships.
constexpr TextId kNoShipsLeft{999990543};
constexpr TextId kAPCostHint{201010015};
constexpr TextId kLoadHint{101000030};
constexpr TextId kRallyTitle{201010016};
constexpr TextId kRallyText{201010017};
constexpr TextId kMarch{201010003};
constexpr TextId kRallyOver{201010006};
constexpr TextId kReinforceOver{201010007};
constexpr TextId kFirstPowerHint{201010045};
constexpr TextId kMinutes{100000007};
constexpr TextId kHours{100000006};
constexpr TextId kCountOfMost{100002003};
constexpr TextId kNoIdleCaptain{201010042};
constexpr TextId kRallyFull{201020026};
constexpr TextId kReinforceFull{201030005};
constexpr TextId kJoinRefused{201010032};
constexpr TextId kNotOpenYet{199000099};
constexpr TextId kStationed{955000069}, kDispatch{955000070}, kExploring{955000071}, kTroopDetail{955000072};
// The building whose level is set against the target base's level for the cost of scouting.
constexpr int kCommandCentre = 101;
// The result that counts as an accepted rally join; JoinRallyCallBack takes every other number as
// a refusal.
constexpr int kSuccess = 53;
// The tutorial step at which the hint becomes TYPE_5, whatever the two powers are.
constexpr int kStrongestHintStep = 49;

/// The waiting times that have a label, in seconds: the number shown and its unit.
struct WaitLabel {
    int seconds;
    int shown;
    TextId unit;
};
// InitSize4 looks a waiting time up here by its seconds, so 28800 is shown as 8 with the hours
// text. A time that is not listed gets no label from here.
constexpr std::array kWaitLabels{WaitLabel{60, 1, kMinutes}, WaitLabel{300, 5, kMinutes}, WaitLabel{600, 10, kMinutes},
                                 WaitLabel{1800, 30, kMinutes}, WaitLabel{28800, 8, kHours}};

// A missing node is passed over, so a layout that lacks the button can still be set up.
void OnTap(const Ref<Node>& node, Action<Ref<Node>> handler) {
    if (node) ui::Listen(node).click = std::move(handler);
}

// Serves the log line in DetectSize3Btn. Names are found by the type's number, so their order has
// to follow the enum. The cast turns a negative number into a very large index, which gives an
// empty text just as 13 does.
std::string_view Name(Desc type) {
    static constexpr std::array kNames{"NULL",      "MSG_CRASH",   "MSG_STATION",         "MSG_TRANSPORT",
                                       "MSG_RALLY", "MAKE_TROOP",  "TROOP_MARCH_AP",      "TROOP_MARCH_LOAD",
                                       "RALLY",     "EXPLORATION", "EXPLORATION_STANDBY", "EXPLORATION_FOG",
                                       "MSG_SCOUT"};
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace

void UITroopInfoDescription::SetUp(DescriptionType descriptionType) {
    // The answer to a rally join finds its box through this pointer; the box set up last is the
    // one it reaches.
    m_Instance = this;
    // Both prefabs are loaded before the layout is built: without the first MakeButton makes no
    // button, and without the second InitSize4 makes no rows.
    m_ButtonPrefab = LoadPart(BUTTON_PREFAB_PATH);
    m_RallyTimerPrefab = LoadPart(RALLY_TIMER_PREFAB_PATH);
    m_CurrDescriptionType = descriptionType;
    switch (descriptionType) {
        case Desc::MSG_CRASH: InitSize1(Format::GetTextData(kCrashed)); break;
        case Desc::MSG_STATION: InitSize1(Format::GetTextData(kStationed)); break;
        case Desc::MSG_TRANSPORT: InitSize1(Format::GetTextData(kTransporting)); break;
        case Desc::MSG_RALLY: InitSize1(Format::GetTextData(kInRally)); break;
        case Desc::MAKE_TROOP:
            InitSize2(Format::GetTextData(kMakeTroopText), false);
            SetUniversalButtonText(m_Size2Button.anchor, m_Size2Button.button, Format::GetTextData(kNewTroop),
                                   ButtonEnum::BLUE, {this, &UITroopInfoDescription::OnClickSize2NewTroopBtn});
            // The SetUniversalButton helpers switch the anchor off, so each use has to switch it
            // on again afterwards. The player still sees nothing until SetDescription shows the
            // root above it.
            ShowIfPresent(m_Size2Button.anchor, true);
            break;
        case Desc::TROOP_MARCH_AP:
        case Desc::TROOP_MARCH_LOAD:
            InitSize3();
            // Without an order the status becomes NULL_ and SetSize3Btn leaves the button
            // untouched. RefreshSize3 runs the same four steps again once SetDescription is
            // called.
            DetectSize3Btn();
            SetSize3Btn();
            DetectSize3MarchPowerHint();
            SetSize3MarchPowerHint();
            break;
        case Desc::RALLY:
            InitSize4();
            SetUniversalButtonText(m_Size4Button.anchor, m_Size4Button.button, Format::GetTextData(kStartRally),
                                   ButtonEnum::GREEN, {this, &UITroopInfoDescription::OnClickSize4RallyBtn});
            ShowIfPresent(m_Size4Button.anchor, true);
            break;
        case Desc::EXPLORATION:
        case Desc::EXPLORATION_STANDBY:
        case Desc::EXPLORATION_FOG:
            InitSize2(Format::GetTextData(kExplorationText), false);
            SetUniversalButtonText(m_Size2Button.anchor, m_Size2Button.button, Format::GetTextData(kDispatch),
                                   ButtonEnum::GREEN, {this, &UITroopInfoDescription::OnClickSize2ExplorationBtn});
            ShowIfPresent(m_Size2Button.anchor, true);
            break;
        case Desc::MSG_SCOUT: {
            // The state is read here and not again later, so m_TroopInfoPlugin has to be filled
            // before SetUp for the right text. Whatever is neither at home nor on the way home
            // reads as out.
            const int state = m_TroopInfoPlugin ? m_TroopInfoPlugin->state : -1;
            const TextId text = state == FreeGoState::IN_HOME   ? kScoutAtHome
                                : state == FreeGoState::GO_HOME ? kScoutGoingHome
                                                                : kScoutOut;
            InitSize2(Format::GetTextData(text), true);
            SetUniversalButtonIconTextValue(m_Size2Button.anchor, m_Size2Button.button, ResourceType::HE3,
                                            Format::GetTextData(kScout), CalSocutCostValue(), ButtonEnum::GREEN,
                                            {this, &UITroopInfoDescription::OnClickSize2Scout});
            if (m_Size2Button.button && SysPlugin::instance) {
                // Compares numbers, not the formatted text on the button. A cost of 0 is met by an
                // empty stock too.
                m_Size2Button.button->IsValueEnough(
                    SysPlugin::instance->Resource->GetResourceValue(ResourceType::HE3) >= CalSocutCost());
            }
            ShowIfPresent(m_Size2Button.anchor, true);
            break;
        }
        default: break;
    }
    // Whatever was built above stays dark until SetDescription shows its root. Roots of layouts
    // that this type does not use are empty and passed over.
    HideBuiltRoots();
}

void UITroopInfoDescription::HideBuiltRoots() {
    for (const Ref<Node>& root : {m_Size1Root, m_Size2Root, m_Size3Root, m_Size4Root}) ShowIfPresent(root, false);
}

// The anchor is looked up on each call, but the clone is made once: a repeated SetUp finds
// place.made filled and keeps the button. The clone hangs under the anchor, so showing or hiding
// the anchor does the same to the button.
void UITroopInfoDescription::MakeButton(ButtonPlace& place, std::string_view anchorPath) {
    place.anchor = Find(anchorPath);
    if (place.made || !place.anchor || !m_ButtonPrefab) return;
    place.made = m_ButtonPrefab->Clone(place.anchor);
    PlaceUnder(place.made, nullptr);
    // May stay empty; the SetUniversalButton helpers then hide the anchor and stop.
    place.button = place.made->FindInChildren<UniversalButton>(true);
}

void UITroopInfoDescription::InitSize1(std::string_view text) {
    m_Size1Root = Find("Size1");
    m_Size1DescriptionLabel = Find<ui::Label>("Size1/DescriptionLabel");
    SetTextIfPresent(m_Size1DescriptionLabel, text);
}

// Only the scout asks for the timer, which OnFrame then fills. The other types share this layout
// with the timer label switched off.
void UITroopInfoDescription::InitSize2(std::string_view text, bool showTimer) {
    m_Size2Root = Find("Size2");
    m_Size2DescriptionLabel = Find<ui::Label>("Size2/DescriptionLabel");
    SetTextIfPresent(m_Size2DescriptionLabel, text);
    m_Size2TimerLabel = Find<ui::Label>("Size2/TimerLabel");
    ShowIfPresent(Find("Size2/TimerLabel"), showTimer);
    MakeButton(m_Size2Button, "Size2/Btns/UniversalBtn");
}

void UITroopInfoDescription::InitSize3() {
    m_Size3Root = Find("Size3");
    m_Size3Page1 = Find("Size3/Page1");
    m_Size3Page2 = Find("Size3/Page2");
    // SetDescription refreshes the ship, cost and load rows only while page 2 is not the current
    // one, so the box has to begin on page 1.
    m_CurrDescriptionPage = DescriptionPage::PAGE_1;
    ShowIfPresent(m_Size3Page1, true);
    ShowIfPresent(m_Size3Page2, false);
    m_ShipCountRow = Find("Size3/Page1/ShipCount");
    m_APCostRow = Find("Size3/Page1/APCost");
    m_LoadCountRow = Find("Size3/Page1/LoadCount");
    m_MarchHintRow = Find("Size3/Page1/MarchHint");
    SetTextIfPresent(Find<ui::Label>("Size3/Page1/ShipCount/ShipCountHintLabel"), Format::GetTextData(kShipCountHint));
    SetTextIfPresent(Find<ui::Label>("Size3/Page1/APCost/APCostHintLabel"), Format::GetTextData(kAPCostHint));
    SetTextIfPresent(Find<ui::Label>("Size3/Page1/LoadCount/LoadCountHintLabel"), Format::GetTextData(kLoadHint));
    m_ShipCountLabel = Find<ui::Label>("Size3/Page1/ShipCount/ShipCountLabel");
    m_APCostLabel = Find<ui::Label>("Size3/Page1/APCost/APCostLabel");
    m_LoadCountLabel = Find<ui::Label>("Size3/Page1/LoadCount/LoadCountLabel");
    m_MarchHintLabel = Find<ui::Label>("Size3/Page1/MarchHint/MarchHintLabel");
    MakeButton(m_Size3Button, "Size3/Page1/Btns/UniversalBtn");
    OnTap(Find("Size3/Page1/Btns/InfoBtn"), {this, &UITroopInfoDescription::OnClickSize3InfoBtn});
    OnTap(Find("Size3/Page1/Btns/APCostQABtn"), {this, &UITroopInfoDescription::OnClickSize3APCostQABtn});
    const std::string page2 = "Size3/Page2/ScrollView/";
    OnTap(Find(page2 + "BackBtn"), {this, &UITroopInfoDescription::OnClickSize3BackBtn});
    m_Size3NameLabel = Find<ui::Label>(page2 + "NameLabel");
    m_Size3LevelLabel = Find<ui::Label>(page2 + "LevelLabel");
    m_TroopDetailLabel = Find<ui::Label>(page2 + "TroopDetailLabel");
    SetTextIfPresent(m_TroopDetailLabel, Format::GetTextData(kTroopDetail));
    // Emptied first, or a second SetUp would add the same icons twice.
    m_StarIcons.clear();
    m_SkillIcons.clear();
    // Icon names count from 1, list places from 0, and a missing icon is skipped: without
    // StarIcon2, StarIcon3 ends up at place 1.
    for (int n = 1; n <= STAR_MAX_COUNT; ++n) {
        if (const Ref<Node> star = Find(engine::Concat(page2, "StarGrid/StarIcon", n))) m_StarIcons.push_back(star);
    }
    for (int n = 1; n <= SKILL_MAX_COUNT; ++n) {
        // The name has a fixed 1 before the number, so n = 2 looks for SkillIcon12.
        if (const Ref<Node> skill = Find(engine::Concat(page2, "SkillTable/SkillIcon1", n)))
            m_SkillIcons.push_back(skill);
    }
}

void UITroopInfoDescription::InitSize4() {
    m_Size4Root = Find("Size4");
    SetTextIfPresent(Find<ui::Label>("Size4/TitleLabel"), Format::GetTextData(kRallyTitle));
    SetTextIfPresent(Find<ui::Label>("Size4/DescriptionLabel"), Format::GetTextData(kRallyText));
    m_TimerTable = Find<ui::Table>("Size4/TimerTable");
    MakeButton(m_Size4Button, "Size4/Btns/UniversalBtn");
    if (m_RallyTimerItemList.size() < RALLY_TIMER_MAX_COUNT && m_TimerTable && m_RallyTimerPrefab) {
        // Only missing rows are made: a repeated SetUp starts at the number already in the list. A
        // row without the component goes in as an empty reference, which keeps row numbers in step
        // with the time types.
        for (int i = engine::Count(m_RallyTimerItemList); i < RALLY_TIMER_MAX_COUNT; ++i) {
            const Ref<Node> row = m_RallyTimerPrefab->Clone(m_TimerTable->GetNode());
            PlaceUnder(row, nullptr);
            row->SetActive(true);
            const Ref<UITroopInfoDescriptionRallyTimerItem> item =
                row->GetComponent<UITroopInfoDescriptionRallyTimerItem>();
            if (item) item->SetUp();
            m_RallyTimerItemList.push_back(item);
        }
    }
    // Row i stands for entry i of m_RallyTimeTypeIndexArr, and DetectSize4AllRallyItemCheck relies
    // on the same pairing. The loop ends with the shorter of the two.
    for (int i = 0; i < engine::Count(m_RallyTimerItemList) && i < engine::Count(m_RallyTimeTypeIndexArr); ++i) {
        const Ref<UITroopInfoDescriptionRallyTimerItem>& item = m_RallyTimerItemList[i];
        if (!item) continue;
        // The seconds come from the game's data: 1800 finds the label of 30 minutes, while 2000
        // finds none and leaves the row's label as it was.
        const int seconds = static_cast<int>(SysPluginData::GetModulusValue(m_RallyTimeTypeIndexArr.at(i)));
        const auto label = std::ranges::find(kWaitLabels, seconds, &WaitLabel::seconds);
        if (label != kWaitLabels.end()) item->SetTimeLabel(Format::Text(label->unit, label->shown, label->shown));
        item->RegisterOnCleanAllRallyItemCheck({this, &UITroopInfoDescription::CleanSize4AllRallyItemCheck});
    }
    // Laid out after the loop, once all rows exist and have their labels.
    if (m_TimerTable) m_TimerTable->Reposition();
    SetDefaultSelectSize4RallyTimerItemCheck();
}

// Ticks the first row and takes its time type, once for this box. The flag keeps a later SetUp
// from overwriting what the player has ticked since.
void UITroopInfoDescription::SetDefaultSelectSize4RallyTimerItemCheck() {
    if (m_RallyTimerItemList.empty() || m_IsSelectRallyTimeYet) return;
    for (int i = 0; i < engine::Count(m_RallyTimerItemList); ++i) {
        if (m_RallyTimerItemList[i]) m_RallyTimerItemList[i]->ToggleCheckItem(i == 0);
    }
    m_CurrRallyTimeType = static_cast<RallyTimeType>(m_RallyTimeTypeIndexArr.front());
    m_IsSelectRallyTimeYet = true;
}

// Takes every tick away, that of the row which reports included; the argument is not read.
void UITroopInfoDescription::CleanSize4AllRallyItemCheck(bool) {
    for (const Ref<UITroopInfoDescriptionRallyTimerItem>& item : m_RallyTimerItemList) {
        if (item) item->ToggleCheckItem(false);
    }
}

// The first ticked row wins. With none ticked, the type chosen last stays in force.
void UITroopInfoDescription::DetectSize4AllRallyItemCheck() {
    for (int i = 0; i < engine::Count(m_RallyTimerItemList) && i < engine::Count(m_RallyTimeTypeIndexArr); ++i) {
        const Ref<UITroopInfoDescriptionRallyTimerItem>& item = m_RallyTimerItemList[i];
        if (!item || !item->GetIsCheckItem()) continue;
        m_CurrRallyTimeType = static_cast<RallyTimeType>(m_RallyTimeTypeIndexArr.at(i));
        return;
    }
}

// Shows the one root that belongs to the type. Nothing has to be hidden here, because SetUp left
// each root it built switched off and the type is fixed there.
void UITroopInfoDescription::SetDescription() {
    switch (m_CurrDescriptionType) {
        case Desc::MSG_CRASH:
        case Desc::MSG_STATION:
        case Desc::MSG_TRANSPORT:
        case Desc::MSG_RALLY: ShowIfPresent(m_Size1Root, true); return;
        case Desc::MAKE_TROOP:
        case Desc::EXPLORATION:
        case Desc::EXPLORATION_STANDBY:
        case Desc::EXPLORATION_FOG:
        case Desc::MSG_SCOUT: ShowIfPresent(m_Size2Root, true); return;
        case Desc::RALLY:
            ShowIfPresent(m_Size4Root, true);
            // A tap on a row reports no time type to this class, so the tick itself is read back.
            DetectSize4AllRallyItemCheck();
            return;
        case Desc::TROOP_MARCH_AP:
        case Desc::TROOP_MARCH_LOAD: ShowIfPresent(m_Size3Root, true); break;
        default: return;
    }
    if (m_CurrDescriptionPage == DescriptionPage::PAGE_2) return SetSize3LevelLabel(0);
    RefreshSize3();
}

void UITroopInfoDescription::RefreshSize3() {
    ShowIfPresent(m_ShipCountRow, true);
    SetTextIfPresent(m_ShipCountLabel, Format::ValueFormat(FormatInfoMgr::GetTroopTotalShipCount(m_TroopInfoPlugin)));
    // The cost row and the load row take turns: one is shown and the other hidden, by type.
    if (m_CurrDescriptionType == Desc::TROOP_MARCH_AP) {
        ShowIfPresent(m_APCostRow, true);
        // A target that is no object of the map's, as an ally's base that a troop reinforces, costs nothing: its
        // count is -1.
        const int cost = std::max(FormatInfoMgr::GetTroopAPCount(m_SelectFreeGoInfo.Get()), 0);
        SetTextIfPresent(m_APCostLabel, Format::ValueFormat(cost));
        ShowIfPresent(m_LoadCountRow, false);
    } else {
        ShowIfPresent(m_APCostRow, false);
        ShowIfPresent(m_LoadCountRow, true);
        const uint8_t troop = m_TroopInfoPlugin ? m_TroopInfoPlugin->troop_id : 0;
        // Fetched again at each refresh, since the troop may have left or come home in the
        // meantime.
        m_MarchObjData = Format_Manager::Instance().GetSelfMarchObjData(troop);
        int load = 0;
        int most = 0;
        // A troop at home keeps a record that holds nothing: its holds are those of its ships.
        const bool away = m_MarchObjData && m_MarchObjData->free_go_state != static_cast<int>(FreeGoState::IN_HOME);
        // A troop that is away is asked for by its march id; one at home by its troop id and by
        // its ship record.
        if (away) {
            load = FormatInfoMgr::GetTroopCurrLoadCount(m_MarchObjData->ID);
            most = FormatInfoMgr::GetTroopTotalLoadCount(m_MarchObjData->ID);
        } else {
            load = FormatInfoMgr::GetTroopCurrLoadCount(troop);
            most = FormatInfoMgr::GetTroopTotalLoadCount(m_TroopInfoPlugin);
        }
        SetTextIfPresent(m_LoadCountLabel,
                         Format::Text(kCountOfMost, Format::ValueFormat(load), Format::ValueFormat(most)));
    }
    // Hidden first, so that a hint from an earlier order does not stay; SetSize3MarchPowerHint
    // shows the row again for a target that calls for one.
    ShowIfPresent(m_MarchHintRow, false);
    DetectSize3Btn();
    SetSize3Btn();
    DetectSize3MarchPowerHint();
    SetSize3MarchPowerHint();
}

// Counts a slot only when both its ship id and its number are at least 1: ships 5, 0, 7 with
// numbers 10, 20, 0 give 10. Slots beyond the shorter array are left out. Without a troop record
// the sum is 0, which March takes as nothing to send.
int UITroopInfoDescription::SendableShipCount() const {
    if (!m_TroopInfoPlugin) return 0;
    const std::vector<int>& ships = m_TroopInfoPlugin->ShipArray();
    const std::vector<int>& counts = m_TroopInfoPlugin->ShipNumArray();
    int total = 0;
    for (size_t slot = 0; slot < counts.size() && slot < ships.size(); ++slot) {
        if (counts[slot] >= 1 && ships[slot] >= 1) total += counts[slot];
    }
    return total;
}

// The first matching case decides: no order, a full rally, a rally already joined. Only then is a
// full reinforcement looked for, and what remains is a march whose status follows the description
// type.
void UITroopInfoDescription::DetectSize3Btn() {
    if (!m_SelectFreeGoInfo) {
        m_CurrDescriptionSize3BtnStatus = BtnStatus::NULL_;
        return;
    }
    const int ships = SendableShipCount();
    const RallyInfoMgr& rallies = RallyInfoMgr::Instance();
    // Asks whether the rally would be full with this troop's ships added, not whether it is full
    // now.
    if (m_ReadyRallyID >= 1 && rallies.IsRallyFullAfterAddShip(m_ReadyRallyID, ships)) {
        m_CurrDescriptionSize3BtnStatus = BtnStatus::RALLY_OVER;
        return;
    }
    const BtnStatus marchStatus =
        m_CurrDescriptionType == Desc::TROOP_MARCH_LOAD ? BtnStatus::MARCH_LOAD : BtnStatus::MARCH_AP;
    const int rallyID = m_SelectFreeGoInfo->m_RallyID;
    if (rallyID >= 1) {
        if (rallies.IsRallyFullAfterAddShip(m_ReadyRallyID, ships)) {
            m_CurrDescriptionSize3BtnStatus = BtnStatus::RALLY_OVER;
            return;
        }
        if (TroopDetailsMgr::Instance().IsMineJoinRally(rallyID)) {
            m_CurrDescriptionSize3BtnStatus = BtnStatus::RALLY_JOINED;
            return;
        }
        // There is no return here: the reinforcement test below still runs and may replace this
        // status.
        m_CurrDescriptionSize3BtnStatus = marchStatus;
    }
    ReinforceInfoMgr& reinforcements = ReinforceInfoMgr::Instance();
    engine::Log::Debug("before count = {}", reinforcements.g_QueryReinforceShipCount());
    const bool isFull = reinforcements.IsReinforceFullAfterAddShip(*m_SelectFreeGoInfo, m_SelectReinforceInfo, ships);
    engine::Log::Debug("m_CurrDescriptionType = {}  after count = {}", Name(m_CurrDescriptionType),
                       reinforcements.g_QueryReinforceShipCount());
    if (isFull) {
        m_CurrDescriptionSize3BtnStatus = BtnStatus::REINFORCE_OVER;
    } else if (m_CurrDescriptionType == Desc::TROOP_MARCH_LOAD || m_CurrDescriptionType == Desc::TROOP_MARCH_AP) {
        m_CurrDescriptionSize3BtnStatus = marchStatus;
    }
}

void UITroopInfoDescription::SetSize3Btn() {
    const ButtonPlace& place = m_Size3Button;
    // The common look of the three refusals. The repeating time refresh is stopped, and the empty
    // handler replaces an earlier march handler, so a tap on the grey button can no longer send
    // the troop.
    const auto grey = [&](TextId text) {
        CancelCall(&UITroopInfoDescription::RefreshMarchTime);
        SetUniversalButtonText(place.anchor, place.button, Format::GetTextData(text), ButtonEnum::GRAY, nullptr);
        ShowIfPresent(place.anchor, true);
    };
    switch (m_CurrDescriptionSize3BtnStatus) {
        case BtnStatus::MARCH_AP:
        case BtnStatus::MARCH_LOAD: {
            const bool withLoad = m_CurrDescriptionSize3BtnStatus == BtnStatus::MARCH_LOAD;
            // The time belongs to the path last found for the planned line; it is 0 while there is
            // no panel.
            m_TroopTime = UITroopInfoMain::instance ? UITroopInfoMain::instance->g_TroopTotalTime : 0;
            m_TroopTimeText = Format::ConvertToTimeFormat(m_TroopTime);
            SetUniversalButtonIconTextTime(place.anchor, place.button, Format::GetTextData(kMarch), m_TroopTimeText,
                                           ButtonEnum::GREEN,
                                           {this, withLoad ? &UITroopInfoDescription::OnClickSize3TroopMarchLoadBtn
                                                           : &UITroopInfoDescription::OnClickSize3TroopMarchAPBtn});
            ShowIfPresent(place.anchor, true);
            // This runs at every refresh of the box, so the old repeat is ended before a new one
            // begins; otherwise several could run side by side. The new one starts without delay
            // and comes back at an interval of 1.
            CancelCall(&UITroopInfoDescription::RefreshMarchTime);
            CallRepeating(0, 1, &UITroopInfoDescription::RefreshMarchTime);
            break;
        }
        case BtnStatus::RALLY_JOINED: grey(kInRally); break;
        case BtnStatus::RALLY_OVER: grey(kRallyOver); break;
        case BtnStatus::REINFORCE_OVER: grey(kReinforceOver); break;
        // NULL_ leaves the button as it last was.
        default: break;
    }
}

// The planned line is searched again while the list is open, and its march time can change after
// the button was set, so the button follows it here. The repeat ends itself once the status is no
// march, or the button or the panel is missing.
void UITroopInfoDescription::RefreshMarchTime() {
    const bool marching = m_CurrDescriptionSize3BtnStatus == BtnStatus::MARCH_AP ||
                          m_CurrDescriptionSize3BtnStatus == BtnStatus::MARCH_LOAD;
    if (!marching || !m_Size3Button.button || !UITroopInfoMain::instance) {
        CancelCall(&UITroopInfoDescription::RefreshMarchTime);
        return;
    }
    m_TroopTime = UITroopInfoMain::instance->g_TroopTotalTime;
    m_TroopTimeText = Format::ConvertToTimeFormat(m_TroopTime);
    m_Size3Button.button->ShowIconTextTime(Format::GetTextData(kMarch), m_TroopTimeText);
}

// Weighs the two sides only for a BARBARIAN target that has a march record. For other orders the
// last two powers stay in the members but go unread, as SetSize3MarchPowerHint tests the same
// conditions before it uses them.
void UITroopInfoDescription::DetectSize3MarchPowerHint() {
    if (!m_SelectFreeGoInfo || !m_TroopInfoPlugin) return;
    const FreeGoInfo& order = *m_SelectFreeGoInfo;
    if (order.m_TargetObjectType != ObjectType::BARBARIAN || order.m_TargetMarchObjData.ID == 0) return;
    m_MyAllShipPower = FormatInfoMgr::GetTroopTotalShipPower(m_TroopInfoPlugin);
    m_TargetShipPower = FormatInfoMgr::GetTargetTotalShipPower(order.m_TargetMarchObjData);
}

void UITroopInfoDescription::SetSize3MarchPowerHint() {
    const bool againstPirate = m_SelectFreeGoInfo && m_TroopInfoPlugin &&
                               m_SelectFreeGoInfo->m_TargetObjectType == ObjectType::BARBARIAN &&
                               m_SelectFreeGoInfo->m_TargetMarchObjData.ID != 0;
    // Only the text is emptied here; RefreshSize3 has hidden the row before it calls this.
    if (!againstPirate) return SetTextIfPresent(m_MarchHintLabel, "");
    m_PowerHintType = FormatInfoMgr::DetectFormatPowerHintType(m_MyAllShipPower, m_TargetShipPower);
    const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    if (tutorial.IsInStartTutorial() && tutorial.currID == kStrongestHintStep) m_PowerHintType = PowerHint::TYPE_5;
    const int type = static_cast<int>(m_PowerHintType);
    // The hint texts have consecutive ids, so type 1 gives 201010045 and type 5 gives 201010049. A
    // type below 1 gives an empty text.
    SetTextIfPresent(m_MarchHintLabel, type >= 1 ? Format::GetTextData(kFirstPowerHint + (type - 1)) : "");
    ShowIfPresent(m_MarchHintRow, true);
}

// The cost depends on what is selected in the map's pop-up, not on the order. A player's base
// comes first and is priced by the difference in level: own level 12 against 15 asks for the price
// at -3. Otherwise the selected object's type decides. Without a pop-up or a selection, or with
// type 0, the cost is 0.
int UITroopInfoDescription::CalSocutCost() {
    const Ref<GalaxyUISpacePopUp> popUp = GalaxyUISpacePopUp::Instance();
    if (!popUp) return 0;
    if (const Maybe<MapPlayerData> base = popUp->GetSelPlayerMapData_()) {
        // Keeps the low 8 bits of the result: 268 would read as level 12.
        const int ownLevel = SysPluginHome::GetBuildingLV(kCommandCentre) & 0xFF;
        return SysPluginData::CalScoutCostValue(ObjectType::PLAYER_BASE, ownLevel - base->space_base_lv);
    }
    if (const Maybe<ObjectData> row = popUp->GetSelObjTableData_(); row && row->m_Type != 0)
        return SysPluginData::CalScoutCostValue(static_cast<ObjectType>(row->m_Type), 0);
    return 0;
}

// Text for display only; a zero is written out here and does not pass through ValueFormat.
// Comparisons use CalSocutCost.
std::string UITroopInfoDescription::CalSocutCostValue() {
    const int cost = CalSocutCost();
    return cost == 0 ? "0" : Format::ValueFormat(cost);
}

void UITroopInfoDescription::SetSize3NameLabel(std::string_view name) {
    SetTextIfPresent(m_Size3NameLabel, name);
}

void UITroopInfoDescription::SetSize3LevelLabel(int level) {
    SetTextIfPresent(m_Size3LevelLabel, Format::Text(LevelMarks::kLevel, level));
}

// The four SetUniversalButton helpers share one course: hide the anchor, stop if there is no
// button, then set up, colour, fill and connect it. The handler is assigned, not added, so a
// button set many times still runs one handler for a tap.
void UITroopInfoDescription::SetUniversalButtonText(const Ref<Node>& anchor, const Ref<UniversalButton>& button,
                                                    std::string_view text, ButtonEnum::eStatus status,
                                                    Action<> onClick) {
    ShowIfPresent(anchor, false);
    if (!button) return;
    button->SetUp();
    button->SetStatus(status);
    button->ShowText(text);
    button->OnClickBtn = std::move(onClick);
}

void UITroopInfoDescription::SetUniversalButtonIconText(const Ref<Node>& anchor, const Ref<UniversalButton>& button,
                                                        std::string_view icon, std::string_view text,
                                                        ButtonEnum::eStatus status, Action<> onClick) {
    ShowIfPresent(anchor, false);
    if (!button) return;
    button->SetUp();
    button->SetStatus(status);
    button->ShowIconText(icon, text);
    button->OnClickBtn = std::move(onClick);
}

void UITroopInfoDescription::SetUniversalButtonIconTextTime(const Ref<Node>& anchor, const Ref<UniversalButton>& button,
                                                            std::string_view text, std::string_view time,
                                                            ButtonEnum::eStatus status, Action<> onClick) {
    ShowIfPresent(anchor, false);
    if (!button) return;
    button->SetUp();
    button->SetStatus(status);
    button->ShowIconTextTime(text, time);
    button->OnClickBtn = std::move(onClick);
}

void UITroopInfoDescription::SetUniversalButtonIconTextValue(const Ref<Node>& anchor,
                                                             const Ref<UniversalButton>& button, int resType,
                                                             std::string_view text, std::string_view value,
                                                             ButtonEnum::eStatus status, Action<> onClick) {
    ShowIfPresent(anchor, false);
    if (!button) return;
    button->SetUp();
    button->SetStatus(status);
    button->ShowIconTextValue(resType, text, value);
    button->OnClickBtn = std::move(onClick);
}

// The troop id is copied anew in each frame because the order is shared and others can change it.
// Only the scout needs the rest: the march button has its own repeating refresh.
void UITroopInfoDescription::OnFrame() {
    troopID = m_SelectFreeGoInfo ? m_SelectFreeGoInfo->m_TroopID : 0;
    if (m_CurrDescriptionType != Desc::MSG_SCOUT) return;
    m_TroopTime = UITroopInfoMain::instance ? UITroopInfoMain::instance->g_TroopTotalTime : 0;
    m_TroopTimeText = Format::ConvertToTimeFormat(m_TroopTime);
    SetTextIfPresent(m_Size2TimerLabel, m_TroopTimeText);
}

// Tells the player itself when no captain is free, so a caller only has to stop on false.
bool UITroopInfoDescription::HasIdleCaptain() {
    if (FormatInfoMgr::GetMyIdleHeroCount() >= 1) return true;
    Msg::Show(kNoIdleCaptain);
    return false;
}

// Gives the HUD its scene layout back and returns the panel to the strip of marches, which also
// takes the planned line off the map. The order is kept.
void UITroopInfoDescription::BackToQueueView() {
    if (MainUIMgr::instance) MainUIMgr::instance->SceneMainUISet(MainUIMgr::SceneLayout());
    UITroopInfoMain::ReturnToQueueList();
}

// Opens the formation scene with the order and with what the order serves: a rally is looked at
// first, then a reinforcement. If that one is full, a message takes the scene's place; if its
// record is not at hand, the scene opens with the order alone. The panel goes back to the queue in
// each of these cases.
void UITroopInfoDescription::OnClickSize2NewTroopBtn() {
    if (!HasIdleCaptain() || !m_SelectFreeGoInfo) return;
    // A second owner keeps the order alive through the calls below, even if the member is replaced
    // meanwhile.
    const Shared<FreeGoInfo> order = m_SelectFreeGoInfo;
    if (const Ref<FlowMgr> flow = FlowMgr::instance) {
        if (order->m_RallyID >= 1) {
            if (RallyInfoMgr::IsRallyFull(order->m_RallyID)) {
                Msg::Show(kRallyFull);
            } else if (const Maybe<RallyInfo> rally = SysPluginGuild::GetRallyInfo(order->m_RallyID)) {
                flow->ShowFormatInfoScene(order, *rally);
            } else {
                flow->ShowFormatInfoScene(order);
            }
        } else if (order->m_ReinforceID >= 1) {
            if (ReinforceInfoMgr::Instance().IsFullReinforce(order->m_ReinforceID)) {
                Msg::Show(kReinforceFull);
            } else if (m_SelectReinforceInfo) {
                flow->ShowFormatInfoScene(order, m_SelectReinforceInfo);
            } else {
                flow->ShowFormatInfoScene(order);
            }
        } else {
            flow->ShowFormatInfoScene(order);
        }
    }
    BackToQueueView();
}

// The map's pop-up sends the scout with the order's troop. The troop panel is taken away even if
// no pop-up came.
void UITroopInfoDescription::OnClickSize2Scout() {
    if (!HasIdleCaptain() || !m_SelectFreeGoInfo) return;
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return;
    if (const Ref<GalaxyUISpacePopUp> popUp = galaxy->ShowPopUpTool(true, nullptr))
        popUp->GO_Scout(m_SelectFreeGoInfo->m_TroopID);
    galaxy->CancelTroopInfoMain();
}

// Sends nothing and leaves the list open; the tap only brings up a message.
void UITroopInfoDescription::OnClickSize2ExplorationBtn() {
    Msg::Show(engine::Concat(Format::GetTextData(kExploring), Format::GetTextData(kNotOpenYet)));
}

// The captain in the first place speaks. A troop without captains marches in silence.
void UITroopInfoDescription::PlayMainHeroSound() {
    if (!m_TroopInfoPlugin || m_TroopInfoPlugin->CaptainArray().empty() || !UITroopInfoMain::instance) return;
    UITroopInfoMain::instance->PlayHeroSound(m_TroopInfoPlugin->CaptainArray().front());
}

// Both march buttons end here. An ordinary order goes to the map and the panel returns at once,
// while a GO_RALLY_JOIN order is sent as a request: the list then stays open until
// JoinRallyCallBack has the answer.
void UITroopInfoDescription::March() {
    if (!m_SelectFreeGoInfo) return;
    // A troop whose ships are all lost or in the docks would fly nowhere: the chooser stays, so that another can go.
    if (SendableShipCount() == 0) return Msg::Show(kNoShipsLeft);
    const FreeGoInfo& order = *m_SelectFreeGoInfo;
    if (order.m_FreeGoState != FreeGoState::GO_RALLY_JOIN) {
        PlayMainHeroSound();
        if (GalaxyMain::instance) GalaxyMain::instance->SetFreeGo(order);
        // Back to the queue at once: a refused order brings no march to do it, and would leave the chooser up.
        return BackToQueueView();
    }
    // Tested again at the tap, since the rally can have filled up after the button was last
    // refreshed.
    if (RallyInfoMgr::IsRallyFull(order.m_RallyID)) {
        Msg::Show(kRallyFull);
        return BackToQueueView();
    }
    PlayMainHeroSound();
    // Has to come before the request, which carries m_TargetDataID; otherwise the id found for an
    // earlier target would be sent.
    DetectTargetObjectDataID();
    SentOrTold(
        SysPluginGuild::JoinRally(order.m_RallyID, m_TargetDataID, order.m_TroopID, CoreCallback<&JoinRallyCallBack>));
}

// Does the same as the load button's handler; SetSize3Btn picks one of the two by status.
void UITroopInfoDescription::OnClickSize3TroopMarchAPBtn() {
    Taps::PlayConfirm();
    March();
}

void UITroopInfoDescription::OnClickSize3TroopMarchLoadBtn() {
    Taps::PlayConfirm();
    March();
}

void UITroopInfoDescription::OnClickSize4RallyBtn() {
    if (!m_SelectFreeGoInfo) return;
    if (const Ref<FlowMgr> flow = FlowMgr::instance) {
        m_IsSelectRallyTimeYet = true;
        // Read at the tap, so that the scene gets the waiting time ticked at this moment.
        DetectSize4AllRallyItemCheck();
        // Set before the scene receives the order. The order is shared, so the panel and its lists
        // see the new state as well.
        m_SelectFreeGoInfo->m_FreeGoState = FreeGoState::GO_RALLY_JOIN;
        flow->ShowFormatInfoScene(m_SelectFreeGoInfo, m_SelectFreeGoInfo->m_TargetID, m_CurrRallyTimeType);
    }
    if (MainUIMgr::instance) MainUIMgr::instance->SceneMainUISet(MainUIMgr::SceneLayout());
    // Only the type is reset and no node is switched. The next QUEUE request will then really
    // change the view instead of refreshing the troop list.
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->SetCurrIconTroopType(IconTroopType::NULL_);
}

void UITroopInfoDescription::OnClickSize3InfoBtn() {
    Taps::PlayConfirm();
}

void UITroopInfoDescription::OnClickSize3BackBtn() {
    Taps::PlayConfirm();
}

void UITroopInfoDescription::OnClickSize3APCostQABtn() {
    Taps::PlayConfirm();
}

// Goes from the order's cell to the object on the map and on to that object's data row. The id is
// cleared first, so a missing step on the way leaves 0 and not the id of the last target.
void UITroopInfoDescription::DetectTargetObjectDataID() {
    m_TargetDataID = 0;
    if (!m_SelectFreeGoInfo || !GalaxyMain::instance) return;
    const UserMapInfo& cell = m_SelectFreeGoInfo->m_TargetMapInfo;
    // A map id of 0 means that the order names no cell.
    if (cell.map_id == 0) return;
    const Maybe<MapObjectData> object = SysPluginGalaxy::GetMapObjectData(cell.map_x, cell.map_y);
    if (!object) return;
    if (const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(object->id)))
        m_TargetDataID = row->m_ID;
}

// Runs when the answer to the request in March arrives. A refusal only shows a message and leaves
// the list open, so another troop can still be chosen.
void UITroopInfoDescription::JoinRallyCallBack(int rallyID, int result) {
    if (result == kSuccess) return JoinRally(rallyID);
    Msg::Show(kJoinRefused);
}

// The box or its order may be gone by the time the answer comes, so both are tested through
// m_Instance. The page is switched on before the return to the queue, because ShowTroopInfoList
// changes nothing on a hidden page.
void UITroopInfoDescription::JoinRally(int) {
    if (!GalaxyMain::instance || !m_Instance || !m_Instance->m_SelectFreeGoInfo) return;
    if (MainUIMgr::instance) MainUIMgr::instance->SceneMainUISet(MainUIMgr::SceneLayout());
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->ShowTroopInfoMain(true);
    BackToQueueView();
}

// An empty order is stored as well; for a march the status then becomes NULL_. The box is
// refreshed at once, so it does not go on showing values of the order before.
void UITroopInfoDescription::SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo) {
    m_SelectFreeGoInfo = selectFreeGoInfo;
    SetDescription();
}

// The reinforcement counts in DetectSize3Btn, so a change can turn the march button grey or green
// again and the box has to be refreshed.
void UITroopInfoDescription::SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo) {
    m_SelectReinforceInfo = reinforceInfo;
    SetDescription();
}
