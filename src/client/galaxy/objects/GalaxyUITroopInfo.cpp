/*
 * Fills and places the overlay that floats over a march on the galaxy map. SetUp finds the child
 * parts and binds the command buttons; the scene then hands over a march controller, and RefreshUI
 * turns a march record into visible parts and buttons by asking GalaxyStates. OnUpdate scales the
 * overlay to the zoom and anchors it to the march's formation unless a tutorial code has stopped
 * the following. Battle calls are passed straight on to the fighting and defeat parts. A debug
 * panel compares the stored record with a freshly fetched one, and OnRecovery drops what belongs
 * to the march before the object is pooled.
 */
#include "client/galaxy/objects/GalaxyUITroopInfo.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/overlays/GalaxyUITroopDefeatedInfo.h"
#include "client/galaxy/overlays/GalaxyUITroopDetailInfo.h"
#include "client/galaxy/overlays/GalaxyUITroopFightingInfo.h"
#include "client/galaxy/overlays/GalaxyUITroopMenuBtnInfo.h"
#include "client/galaxy/overlays/GalaxyUITroopSimpleInfo.h"
#include "client/galaxy/overlays/GalaxyUITroopTimeInfo.h"
#include "client/galaxy/overlays/TroopOverlayLook.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/base/Fields.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace {

constexpr uint32_t kHunterLevelFlag = 16;

// Looks the value up in the enum's name table and falls back to its number, because the state is
// cast from a record field and may hold a value without a name. A nameless 57 would print as "57".
std::string StateName(FreeGoState state) {
    for (const auto& entry : EnumNames(state)) {
        if (entry.value == state) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace

bool GalaxyUITroopInfo::IsInHunterMode() {
    return DataTableManager::GetLevelFlagData(kHunterLevelFlag) && SysPluginHunter::GetPlayerHunterMapId() > 0;
}

// The order matters in two places: m_GalaxyStates is set up before it is handed to the menu part,
// and the six button handlers are registered before that part's own SetUp. The handlers are bound
// to this object rather than to a march, and they read m_GalaxyMarchCtrl at the moment of the tap,
// so the same bindings serve each march the overlay is reused for.
void GalaxyUITroopInfo::SetUp() {
    m_GalaxyStates.SetUp();
    m_RootWidget = GetComponent<ui::Widget>();
    m_SimpleInfo = Child<GalaxyUITroopSimpleInfo>("SimpleInfo");
    m_DetailInfo = Child<GalaxyUITroopDetailInfo>("DetailInfo");
    m_FightingInfo = Child<GalaxyUITroopFightingInfo>("FightingInfo");
    m_DefeatedInfo = Child<GalaxyUITroopDefeatedInfo>("DefeatedInfo");
    m_TimeInfo = Child<GalaxyUITroopTimeInfo>("TimeInfo");
    m_MenuBtnInfo = Child<GalaxyUITroopMenuBtnInfo>("MenuBtnInfo");
    m_SimpleInfo->SetUp();
    m_DetailInfo->SetUp();
    m_FightingInfo->SetUp();
    m_DefeatedInfo->SetUp();
    m_TimeInfo->SetUp();
    m_MenuBtnInfo->RegisterOnClickCampBtn({this, &GalaxyUITroopInfo::OnClickCampBtn});
    m_MenuBtnInfo->RegisterOnClickAttackBtn({this, &GalaxyUITroopInfo::OnClickAttackBtn});
    m_MenuBtnInfo->RegisterOnClickBackBtn({this, &GalaxyUITroopInfo::OnClickBackBtn});
    m_MenuBtnInfo->RegisterOnClickDetectBtn({this, &GalaxyUITroopInfo::OnClickDetectBtn});
    m_MenuBtnInfo->RegisterOnClickRallyBtn({this, &GalaxyUITroopInfo::OnClickRallyBtn});
    m_MenuBtnInfo->RegisterOnClickReinforceBtn({this, &GalaxyUITroopInfo::OnClickReinforceBtn});
    m_MenuBtnInfo->SetUp(m_GalaxyStates);
    SetUpDebugInfo();
}

Maybe<GuildInfo> GalaxyUITroopInfo::GetRallyCreatorGuild(const MarchObjectData& march) {
    // An empty result is passed on to ShowGuildFlag like any other, so a march without a rally or
    // guild still updates the flag instead of keeping the one from the previous refresh.
    if (march.rally_id == 0 || march.guild_id == 0 || march.free_go_state == FreeGoState::GO_RALLY_JOIN) return {};
    return SysPluginGuild::GetSearchGuildData(march.guild_id);
}

// Each of the six parts is either shown or hidden on every call. Keep both branches when adding a
// part: the overlay is reused, and a part without its Hide branch would stay visible from an
// earlier state or march.
void GalaxyUITroopInfo::RefreshUI(const MarchObjectData& marchObjData, bool isSelected, bool isFighting,
                                  Ref<Node> selfMarchCenterTarget) {
    // The copy outlives the call and feeds the debug panel. The rest of this method reads the
    // argument.
    m_MarchObjectData = marchObjData;
    const bool reportExists = GalaxyBattleManager::Instance().IsAtk(marchObjData.ID);
    const GalaxyStates::ViewSide side = m_GalaxyStates.GetViewSide(marchObjData.owner_id);
    const TroopType troopType = TroopOverlayLook::TroopTypeOf(marchObjData);
    const int ships = TroopOverlayLook::ShipCount(marchObjData);
    // Read once so that the buttons, the detail part and the fighting part agree on the mode
    // within one refresh.
    const bool hunter = IsInHunterMode();
    const auto state = static_cast<FreeGoState>(marchObjData.free_go_state);

    // Visibility of the parts and the choice of buttons are two separate answers. The buttons are
    // worked out even when the menu stays hidden, and are used only if m_ShowMenuBtnInfo is set.
    const GalaxyStates::GalaxyUITroopInfoStates parts =
        m_GalaxyStates.GetGalaxyUITroopInfoStates(state, ships, isSelected, isFighting, troopType);
    const GalaxyStates::GalaxyBtnStates buttons =
        m_GalaxyStates.GetGalaxyBtnStates(state, side, ships, marchObjData.rally_id != 0, troopType, hunter);

    if (parts.m_ShowSimpleInfo) {
        m_SimpleInfo->Show(marchObjData);
        m_SimpleInfo->ShowGuildFlag(GetRallyCreatorGuild(marchObjData));
    } else {
        m_SimpleInfo->Hide();
    }
    if (parts.m_ShowDetailInfo) {
        m_DetailInfo->Show(marchObjData, ships, side, hunter);
    } else {
        m_DetailInfo->Hide();
    }
    if (parts.m_ShowFightingInfo) {
        m_FightingInfo->Show(marchObjData, static_cast<uint32_t>(ships), selfMarchCenterTarget, side, isSelected,
                             reportExists, hunter);
        // On a hunter map the fighting part is shown without touching its guild flag, whereas the
        // simple part above updates its flag in both modes.
        if (!hunter) m_FightingInfo->ShowGuildFlag(GetRallyCreatorGuild(marchObjData));
    } else {
        m_FightingInfo->Hide();
    }
    if (parts.m_ShowDefeatedInfo) {
        m_DefeatedInfo->Show(marchObjData);
    } else {
        m_DefeatedInfo->Hide();
    }
    if (parts.m_ShowTimeInfo) {
        m_TimeInfo->Show(marchObjData);
    } else {
        m_TimeInfo->Hide();
    }
    if (parts.m_ShowMenuBtnInfo) {
        // The menu receives the controller held at this moment, so SetMarchController has to be
        // called before RefreshUI. After OnRecovery the controller is null until the next march is
        // assigned.
        m_MenuBtnInfo->Show(buttons, m_GalaxyMarchCtrl);
    } else {
        m_MenuBtnInfo->Hide();
    }
}

// Passes the new values to the fighting bars alone. The stored march record stays as the last
// RefreshUI left it, so the debug panel does not reflect numbers that arrive this way.
void GalaxyUITroopInfo::RefreshUIByBattleReport(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor,
                                                uint32_t originalArmor, Ref<Node> selfMarchCenterTarget) {
    m_FightingInfo->UpdateFightingInfo(currentEnergy, currentShield, currentArmor, originalArmor,
                                       std::move(selfMarchCenterTarget));
}

void GalaxyUITroopInfo::PlayFirstSkillEffect() {
    m_FightingInfo->PlayFirstSkillEffect();
}

void GalaxyUITroopInfo::PlaySecondSkillEffect() {
    m_FightingInfo->PlaySecondSkillEffect();
}

void GalaxyUITroopInfo::PlayHurtEffect() {
    m_FightingInfo->PlayHurtEffect();
}

void GalaxyUITroopInfo::PlayDefeatedEffect(int64_t ownerID) {
    m_DefeatedInfo->PlayDefeatedAnim(ownerID);
}

void GalaxyUITroopInfo::SetMarchLod(int zoomLevel) {
    // Switches the overlay as a whole and leaves the parts alone, so the choice made by the last
    // RefreshUI is still in place when the march is zoomed in on again. Levels 1 and below show
    // it; 2 and above hide it.
    if (zoomLevel < 2) {
        Show();
    } else {
        Hide();
    }
}

void GalaxyUITroopInfo::OnUpdate() {
    // Without a GalaxyMain the scale falls back to 1, so the overlay keeps its natural size.
    const float scale = GalaxyMain::instance ? GalaxyMain::instance->GetMapObjZoomValue(1, 0.5f, 0, 2) : 1.f;
    GetNode()->SetLocalScale(Vec3{scale, scale, scale});
    if (m_RootWidget && m_GalaxyMarchCtrl && m_FollowEveryFrame) {
        // The formation is asked for on each frame because the controller may have none; the
        // anchors then keep their last target and are not updated.
        if (const Ref<GalaxyFormationController> formation = m_GalaxyMarchCtrl->GetFormationCtrl()) {
            // Looked up once: a widget's components are searched by type.
            if (!m_Anchors) m_Anchors = m_RootWidget->Anchors();
            m_Anchors->Set(ui::Edge::Left, formation->GetNode(), 1, 0);
            m_Anchors->Set(ui::Edge::Top, formation->GetNode(), 1, 0);
            m_Anchors->Update();
        }
    }
    UpdateDebugInfo();
}

void GalaxyUITroopInfo::Tutorial_UpdateAnchorStatus(int code) {
    switch (code) {
        case 1:
            if (const Ref<ui::Label> label = m_SimpleInfo->GetNode()->FindInChildren<ui::Label>(true)) {
                label->GetNode()->SetLocalPosition({0, 115, 0});
            }
            // Following goes on only if the root widget exists and is enabled, so this code can
            // also switch following off.
            m_FollowEveryFrame = m_RootWidget && m_RootWidget->IsEnabled();
            break;
        case 2:
            if (m_RootWidget) m_RootWidget->GetNode()->SetActive(false);
            break;
        case 3:
            if (m_RootWidget) m_RootWidget->GetNode()->SetActive(true);
            break;
        case 4: m_FollowEveryFrame = true; break;
        case 5:
            // Following stops first, then the anchors are set and updated one last time. The
            // overlay therefore rests where the formation is now, and OnUpdate no longer moves it
            // until code 4, code 1 or OnRecovery turns following on again.
            m_FollowEveryFrame = false;
            if (m_RootWidget && m_GalaxyMarchCtrl && m_GalaxyMarchCtrl->GetFormationCtrl()) {
                const Ref<ui::Anchors> anchors = m_RootWidget->Anchors();
                anchors->Set(ui::Edge::Left, m_GalaxyMarchCtrl->GetFormationCtrl()->GetNode(), 1, 0);
                anchors->Set(ui::Edge::Top, m_GalaxyMarchCtrl->GetFormationCtrl()->GetNode(), 1, 0);
                anchors->Update();
            }
            break;
        default: break;
    }
}

// Debug panel.

void GalaxyUITroopInfo::SetUpDebugInfo() {
    // m_DebugReady keeps a second call from registering the button handlers twice. It is set only
    // once the panel has been found, so a call that finds no panel can be repeated later.
    if (!LinkSystem::GetDebug() || m_DebugReady) return;
    const Ref<Node> panel = Find<Node>("DebugInfo");
    if (!panel) return;
    m_DebugReady = true;
    panel->SetActive(true);
    panel->Child<Node>("MarchObjectDataBtn")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &GalaxyUITroopInfo::OnClickDebugMarchObjectDataBtn});
    panel->Child<Node>("BettleReportBtn")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &GalaxyUITroopInfo::OnClickDebugBettleReportBtn});
    m_DebugContentObj = panel->Child<Node>("Content");
    // The content starts closed; either debug button opens it.
    m_DebugContentObj->SetActive(false);
    m_DebugLabel = panel->Child<ui::Label>("Content/ScrollView/Label");
}

void GalaxyUITroopInfo::OnClickDebugMarchObjectDataBtn() {
    // Both buttons choose a text and toggle the same content node. With the march record open, a
    // tap on the report button closes the content, and the next tap on it opens the report.
    m_IsDebugFirstBtn = true;
    m_DebugContentObj->SetActive(!m_DebugContentObj->IsActive());
}

void GalaxyUITroopInfo::OnClickDebugBettleReportBtn() {
    m_IsDebugFirstBtn = false;
    m_DebugContentObj->SetActive(!m_DebugContentObj->IsActive());
}

void GalaxyUITroopInfo::AddBattleReportDebugText(const std::string& text) {
    if (!LinkSystem::GetDebug()) return;
    // Lines are numbered from 1, so the first report "hit" is stored as "1:hit". The text keeps
    // growing for as long as the overlay serves this march; OnRecovery empties it and restarts the
    // count.
    ++m_BettleReportLineCount;
    m_BettleReportDebugText += std::to_string(m_BettleReportLineCount) + ":" + text + "\n";
}

std::string GalaxyUITroopInfo::BuildMarchDebugText() const {
    const auto line = [](std::string_view name, const std::string& value) {
        // Wraps the field name in bracket codes and leaves the value outside them: an ID of 42
        // gives "[808080]obj_id:[-] 42" and a line break.
        return "[808080]" + std::string(name) + ":[-] " + value + "\n";
    };
    const auto cell = [](int map, float x, float y) {
        return std::to_string(map) + ", " + std::to_string(x) + ", " + std::to_string(y);
    };
    const auto troop = [&](const MarchObjectData& march) {
        return line("obj_id", std::to_string(march.ID)) + line("troop_owner_id", std::to_string(march.owner_id)) +
               line("player_name", march.player_name.str()) +
               line("free_go_state", StateName(static_cast<FreeGoState>(march.free_go_state))) +
               line("frome", cell(march.from_map_id, march.from_x, march.from_y)) +
               line("to", cell(march.to_map_id, march.to_x, march.to_y)) +
               line("current", cell(march.map_id, march.pos_x, march.pos_y)) +
               line("start_move_time", std::to_string(march.start_move_time)) +
               line("move_time", std::to_string(march.move_time)) +
               line("current_ship_num", std::to_string(TroopOverlayLook::ShipCount(march))) +
               line("total_ship_num", std::to_string(march.total_ship_num)) +
               line("rally_id", std::to_string(march.rally_id)) + line("report_id", std::to_string(march.report_id));
    };
    const auto target = [&](const MarchObjectData& march) {
        return line("target_object_id", std::to_string(march.target_obj_id)) +
               line("target_object_type", std::to_string(march.target_obj_type));
    };
    std::string text;
    // Before the first RefreshUI, and again after OnRecovery, there is no record and the text
    // stays empty.
    if (m_MarchObjectData) {
        text += "===== Current Troop Info =====\n" + troop(*m_MarchObjectData);
        text += "===== Current Target Info =====\n" + target(*m_MarchObjectData);
        // The target may have no view on the map, or GalaxyMain may be gone. Both lines below then
        // print "null". A view holds either a building or a player record, so at most one of the
        // two lines carries values.
        const Ref<GalaxyUnitBeh> view =
            GalaxyMain::instance ? GalaxyMain::instance->GetMapObject(m_MarchObjectData->target_obj_id) : nullptr;
        const auto viewLine = [&](std::string_view name, bool has, int64_t id, int x, int y) {
            return line(name, has ? std::to_string(id) + ", " + std::to_string(x) + ", " + std::to_string(y) : "null");
        };
        const Maybe<::MapObjectData> object = view ? view->BuildingData() : Maybe<::MapObjectData>{};
        const Maybe<MapPlayerData> player = view ? view->PlayerData() : Maybe<MapPlayerData>{};
        text += viewLine("map_object_data", static_cast<bool>(object), object ? object->id : 0,
                         object ? object->map_x : 0, object ? object->map_y : 0);
        text += viewLine("map_player_data", static_cast<bool>(player), player ? player->player_id : 0,
                         player ? player->map_x : 0, player ? player->map_y : 0);
        // Fetched anew by ID and printed under the stored copy, so a record that changed since the
        // last RefreshUI shows up as a difference between the two blocks.
        if (const Maybe<MarchObjectData> fresh = SysPluginGalaxy::GetMarchObjectData(m_MarchObjectData->ID)) {
            text += "===== Core Troop Info =====\n" + troop(*fresh);
            text += "===== Core Target Info =====\n" + target(*fresh);
        }
    }
    return text;
}

void GalaxyUITroopInfo::UpdateDebugInfo() {
    if (!m_DebugReady || !LinkSystem::GetDebug()) return;
    const Ref<TimeManager> time = TimeManager::Instance();
    m_DebugUpdateTimer += time ? time->DeltaTime : 0;
    // Building the text is limited to about ten times a second, while the label is set on each
    // frame. With frames of 0.03 s the timer reads 0.03, 0.06, 0.09, 0.12, so the fourth frame
    // rebuilds, and the surplus 0.02 is dropped.
    if (m_DebugUpdateTimer >= 0.1f) {
        m_DebugUpdateTimer = 0;
        m_MarchObjectDataDebugText = BuildMarchDebugText();
    }
    if (m_DebugLabel) m_DebugLabel->SetText(m_IsDebugFirstBtn ? m_MarchObjectDataDebugText : m_BettleReportDebugText);
}

void GalaxyUITroopInfo::OnRecovery() {
    if (LinkSystem::GetDebug()) {
        m_BettleReportLineCount = 0;
        m_IsDebugFirstBtn = true;
        // The panel may not have been set up, so both references are checked. The click handlers
        // and m_DebugReady are kept, since they belong to the overlay and not to the march.
        if (m_DebugContentObj) m_DebugContentObj->SetActive(false);
        if (m_DebugLabel) m_DebugLabel->SetText("");
        m_MarchObjectDataDebugText.clear();
        m_BettleReportDebugText.clear();
    }
    m_GalaxyMarchCtrl = nullptr;
    m_MarchObjectData.Reset();
    // A tutorial code may have switched following off; the next march must start with it on.
    m_FollowEveryFrame = true;
    // Comes last, after the march's state has been dropped, because from here on the object may be
    // handed out again.
    OnRecoveryObject();
}

REGISTER_COMPONENT(GalaxyUITroopInfo);
