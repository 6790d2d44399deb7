/*
 * Turns a comma-separated style text into button records and shows those that a march's state asks
 * for, or hands the march to an attack pop-up instead. SetUp has to come before Show, as it fills
 * the style map, finds or clones the ring and raises its depths. Show looks up each wanted key in
 * that map and passes the records found to the ring. A tap then runs the bound OnClick method,
 * which calls the callback registered for it.
 */
#include "client/galaxy/overlays/GalaxyUITroopMenuBtnInfo.h"

#include <utility>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/MapObjectPopupUIManager.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/buttons/MenuBtnInfo.h"
#include "core_api/enums/ObjectType.h"
#include "platform/assets/Asset.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Element.h"

namespace {

using Operation = void (GalaxyUITroopMenuBtnInfo::*)();

// The fifth field of a style line has to match one of these names exactly, case included, so a
// method renamed here needs its style lines changed too.
constexpr std::pair<std::string_view, Operation> kOperations[] = {
    {"OnClickCampBtn", &GalaxyUITroopMenuBtnInfo::OnClickCampBtn},
    {"OnClickAttackBtn", &GalaxyUITroopMenuBtnInfo::OnClickAttackBtn},
    {"OnClickBackBtn", &GalaxyUITroopMenuBtnInfo::OnClickBackBtn},
    {"OnClickDetectBtn", &GalaxyUITroopMenuBtnInfo::OnClickDetectBtn},
    {"OnClickRallyBtn", &GalaxyUITroopMenuBtnInfo::OnClickRallyBtn},
    {"OnClickReinforceBtn", &GalaxyUITroopMenuBtnInfo::OnClickReinforceBtn},
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Returns views into `text`, which has to outlive them. The loop runs one step past the last
// character, so that a last line without a break is pushed too: "a\r\nb" gives "a" at index 1 and
// "b" at index 4. An empty text gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            // Steps over the second half of a "\r\n" pair, which would otherwise add an empty line
            // after each real one.
            if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    return lines;
}

// A line with n commas gives n + 1 fields, empty ones kept in place so that later fields do not
// shift: "a,,b" gives "a", "" and "b". A comma cannot be part of a field.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t comma = line.find(',');; comma = line.find(',', start)) {
        fields.push_back(
            Trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

}  // namespace

std::map<std::string, MenuBtnData> GalaxyUITroopMenuBtnInfo::LoadGalaxyMenuBtnStyle(
    std::string_view text, Ref<GalaxyUITroopMenuBtnInfo> owner) {
    std::map<std::string, MenuBtnData> styles;
    for (std::string_view line : SplitLines(text)) {
        const std::vector<std::string_view> fields = SplitFields(line);
        // Blank lines give a single field and drop out here; fields after the fifth are ignored.
        if (fields.size() < 5) continue;
        MenuBtnData data;
        data.m_IconName = fields[1];
        data.m_BgName = fields[2];
        // A colour that cannot be parsed becomes white and does not cost the button its line.
        data.m_BtnColor = Color::Parse(fields[3]).value_or(Color::White());
        for (const auto& [name, operation] : kOperations) {
            if (name == fields[4] && owner) data.m_OnClickEvent = Action<>(owner.Get(), operation);
        }
        // `emplace` leaves an existing key alone, which is what lets the first line win; assigning
        // through `[]` would let the last one win.
        styles.emplace(std::string(fields[0]), std::move(data));
    }
    return styles;
}

void GalaxyUITroopMenuBtnInfo::SetUp(GalaxyStates& /*states*/) {
    if (!m_IsSetUp && m_GalaxyMenuBtnStyle) {
        m_MenuBtnStyleMap = LoadGalaxyMenuBtnStyle(m_GalaxyMenuBtnStyle->Text(), this);
    }
    m_IsSetUp = true;
    // A ring already below this node is used as it is, and the prefab is cloned only where there
    // is none.
    m_MenuBtnInfo = GetNode()->FindInChildren<MenuBtnInfo>(true);
    if (!m_MenuBtnInfo) {
        if (const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(MENU_BTN_INFO_PREFAB_PATH)) {
            m_MenuBtnInfo = source->Clone(GetNode())->GetComponent<MenuBtnInfo>();
        }
    }
    if (m_MenuBtnInfo) m_MenuBtnInfo->SetUp();
    // Runs once the ring is in place, so that a fresh clone is raised too. Adding to the depths
    // keeps the elements' order among themselves: 3 and 5 become 603 and 605.
    for (const Ref<ui::Element>& element : GetNode()->FindAllInChildren<ui::Element>(true)) {
        element->SetDepth(element->Depth() + m_StartDepth);
    }
}

void GalaxyUITroopMenuBtnInfo::Show(const GalaxyStates::GalaxyBtnStates& states, Ref<GalaxyMarchController> marchCtrl) {
    // Has to be read before SetActive, after which the node counts as active and an opening could
    // not be told from a refresh.
    const bool opens = !GetNode()->IsActive();
    SetActive(true);
    if (states.m_ShowBARAtk) {
        if (SysPluginHunter::GetPlayerHunterMapId() > 0) {
            MapObjectPopupUIManager::OpenPopupUI(marchCtrl);
        } else if (MainUIMgr::instance) {
            m_popUp = MainUIMgr::instance->Galaxy_SetSpacePopUp(true);
            if (m_popUp) {
                // Links the pop-up back to this component; Hide and the ring's path below take the
                // link away again.
                m_popUp->m_FollowTMInfo = this;
                const bool monster = marchCtrl && marchCtrl->GetMarchObjectData().obj_type ==
                                                      core_api::object_type::ObjectType::USE_MONSTER;
                if (monster) {
                    m_popUp->ShowAttackUSEMonster(marchCtrl);
                } else {
                    m_popUp->ShowAttackPirate(marchCtrl);
                }
            }
        }
        if (m_MenuBtnInfo) m_MenuBtnInfo->SetActive(false);
        return;
    }
    if (m_MenuBtnInfo) m_MenuBtnInfo->SetActive(true);
    // The ring is the march's own menu: the back key closes it as a tap beside it does.
    if (opens) {
        // Added only on opening, so that a refresh of an open menu does not add a second entry.
        // The callback captures nothing and looks the scene up when it runs, as the scene may be
        // gone by then.
        UIManager::Instance().AddLightPopUp(GetNode(), [] {
            if (GalaxyMain::instance) GalaxyMain::instance->CancelAllTroopInfoClick();
        });
    }
    if (m_popUp) {
        m_popUp->SetActive(false);
        m_popUp->m_FollowTMInfo = nullptr;
    }
    m_MenuBtnDataList.clear();
    m_ShownKeys.clear();
    // The order of this table is the order of the buttons, whatever the order in the style text.
    const std::pair<bool, std::string_view> wanted[] = {
        {states.m_ShowDetect, "DetectBtn"}, {states.m_ShowAttack, "AttackBtn"},
        {states.m_ShowRally, "RallyBtn"},   {states.m_ShowCamp, "CampBtn"},
        {states.m_ShowBack, "BackBtn"},     {states.m_ShowReinforce, "ReinforceBtn"},
    };
    for (const auto& [show, key] : wanted) {
        if (!show) continue;
        const auto style = m_MenuBtnStyleMap.find(std::string(key));
        // A key without a style adds to neither list, so that the same index means the same button
        // in both.
        if (style == m_MenuBtnStyleMap.end()) continue;
        m_MenuBtnDataList.push_back(style->second);
        m_ShownKeys.emplace_back(key);
    }
    if (m_MenuBtnInfo) m_MenuBtnInfo->SetMenuBtnDatas(m_MenuBtnDataList);
}

// The pop-up is unlinked but stays in `m_popUp`, so that a later Show of the ring can still close
// it.
void GalaxyUITroopMenuBtnInfo::Hide() {
    SetActive(false);
    if (m_popUp) m_popUp->m_FollowTMInfo = nullptr;
}

REGISTER_COMPONENT(GalaxyUITroopMenuBtnInfo);
