/*
 * Tallies the player's ships by design and shows them as icons with counts under three tabs,
 * beside four figures of the forces. SetUp finds the nodes and wires the tabs; SetData then reads
 * the ship facades, fills m_ShipTypeDic with a map for each tab and ends in OnTabValueChanged. A
 * tap on a tab only changes m_TabType and draws again from that same dictionary, so the counts
 * stay as of the last SetData. Icons are pooled in m_ShipItemList, and spare ones are hidden.
 */
#include "client/home/services/UICommandCenterFleetPanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/rows/ShipRows.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UICommandCenterFleetPanel);

namespace {

using Tab = UICommandCenterFleetPanel::ShipTabType;

constexpr TextId kTabTitles[] = {203010015, 203010016, 203010017};
constexpr TextId kTotal{203010011};
constexpr TextId kCombatPoints{203010012};
constexpr TextId kTroops{203010013};
constexpr TextId kRepairing{203010014};
/// The troops that the command centre's second buff allows.
constexpr int kTroopLimitBuff = 1;
constexpr int kFleetTroops = 0;

// Zero and negative counts both read "0"; only counts from 1 up go through LongValueFormat.
std::string Grouped(int count) {
    return count < 1 ? "0" : Format::LongValueFormat(count);
}

void SetDepthIfPresent(const Ref<Node>& under, std::string_view path, int depth) {
    if (const Ref<ui::Widget> part = UICommandCenterFleetPanel::GetComponent<ui::Widget>(under, path))
        part->SetDepth(depth);
}

void SetSpriteIfPresent(const Ref<Node>& under, std::string_view path, std::string_view sprite, int depth) {
    if (const Ref<ui::Sprite> part = UICommandCenterFleetPanel::GetComponent<ui::Sprite>(under, path)) {
        part->SetSprite(sprite);
        part->SetDepth(depth);
    }
}

/// The limit of troops, as the command centre's row describes it.
std::string TroopLimit(int buildId) {
    const Maybe<BuildData> row = SysPluginHome::GetBuildData(buildId);
    // A missing row and an entry of 0 both become id 0, which skips the buff lookup and gives "0"
    // as the limit.
    const int buffId = row ? row->m_BuildBuffType.at(kTroopLimitBuff) : 0;
    const Maybe<BuffData> buff = buffId ? SysPluginBuff::FuncGameData_GetBuffData(buffId) : Maybe<BuffData>{};
    return buff ? TableValueFormat::_TableValueFormat_BuffData(buffId, buff->m_DescriptionID) : "0";
}

}  // namespace

void UICommandCenterFleetPanel::SetUp() {
    const Ref<Node> self = GetNode();
    m_LabelTotalStreangth = GetComponent<ui::Label>(self, "ForceInformation/Lab_TotalStrength");
    m_LabelForceStrength = GetComponent<ui::Label>(self, "ForceInformation/Lab_ForceStrength");
    m_LabelMarching = GetComponent<ui::Label>(self, "ForceInformation/Lab_Marching");
    m_LabelMaintenanceShip = GetComponent<ui::Label>(self, "ForceInformation/Lab_MaintenanceShip");
    mTabs.clear();
    for (const Tab tab : {Tab::All, Tab::Factory, Tab::Troop}) {
        const int index = static_cast<int>(tab);
        // Node names count from 1 while the enum counts from 0: Tab::All looks for TabButton_01
        // and Tab::Troop for TabButton_03.
        const Ref<Node> button = self->Find(fmt::format("Pagination/Table/TabButton_0{}", index + 1));
        if (const Ref<ui::Label> label = GetComponent<ui::Label>(button, "Label"))
            label->SetText(Format::GetTextData(kTabTitles[index]));
        RegisterTab(button, tab);
    }
    m_TableContent = GetComponent<ui::Table>(self, "Content/Table");
    m_ShipItem = self->Find("Content/IconWarship");
    SetSelectTab();
}

void UICommandCenterFleetPanel::RegisterTab(Ref<Node> button, ShipTabType type) {
    // A missing button is stored as null too, and SetSelectTab passes over it.
    mTabs[type] = button;
    if (!button) return;
    ui::Listen(button).click = {this, [this, type] { SelectTab(type); }};
}

void UICommandCenterFleetPanel::SelectTab(ShipTabType type) {
    // The type must be set before both calls, since the highlight and the list read m_TabType.
    m_TabType = type;
    SetSelectTab();
    OnTabValueChanged();
}

void UICommandCenterFleetPanel::SetSelectTab() {
    for (const auto& [type, button] : mTabs) {
        if (button) SelectTab(button, type == m_TabType);
    }
}

void UICommandCenterFleetPanel::SelectTab(Ref<Node> tab, bool selected) {
    ShowIfPresent(tab->Find("TabSelected"), selected);
    ShowIfPresent(tab->Find("TabUnselected"), !selected);
}

void UICommandCenterFleetPanel::SetData() {
    const Maybe<BuildSlotInfo> commandCentre = SysPluginHome::GetBuildSlotInfo(1, 1);
    // Leaves before m_ShipTypeDic is cleared, so earlier figures and icons stay as they were.
    if (!commandCentre) return;
    const std::string limit = TroopLimit(commandCentre->data_id);
    const uint32_t combatPoints = SysPluginShip::GetAllShipsCombatPoint();

    m_ShipTypeDic.clear();
    int total = 0;
    for (int i = 0; i < SysPluginShip::GetShipInstanceCount(); ++i) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstanceByIndex(i, ship);
        // This count feeds the first figure alone; the All tab adds the troop and factory counts
        // itself.
        const int all = SysPluginShip::GetShipInstanceAllCount(ship.m_ID);
        const int troop = SysPluginShip::GetShipInstanceTroopCount(ship.m_ID);
        const int factory = SysPluginShip::GetShipInstanceFactoryCount(ship.m_ID);
        const Designer_NewShipData design = SysPluginData::GetNewDesignerShipData(ship.m_DataID);
        const int quality = SysPluginShip::GetShipQuality(ship.m_ID);
        // With 3 in troops and 2 in the factory, the ship adds 5 to All, 2 to Factory and 3 to
        // Troop. All three maps get an entry even for a count of 0, which OnTabValueChanged later
        // leaves out.
        for (const auto& [tab, count] :
             {std::pair{Tab::All, troop + factory}, {Tab::Factory, factory}, {Tab::Troop, troop}}) {
            // Instances of one design share an entry: the first one seen sets the icon, quality
            // and level, and later ones only add to m_Count.
            auto [entry, added] = m_ShipTypeDic[tab].try_emplace(ship.m_DataID);
            if (added) entry->second = {ship.m_DataID, design.ShipType, design.UIStaticDisplay, 0, quality, design.LV};
            entry->second.m_Count += count;
        }
        total += all;
    }

    SetTextIfPresent(m_LabelTotalStreangth, Format::Text(kTotal, Grouped(total)));
    // The combat points go to m_LabelMarching, and the troop count with its limit to
    // m_LabelForceStrength.
    SetTextIfPresent(m_LabelMarching, Format::Text(kCombatPoints, Format::LongValueFormat(combatPoints)));
    SetTextIfPresent(m_LabelForceStrength,
                     Format::Text(kTroops, SysPluginShip::GetTroopTypeCount(kFleetTroops), limit));
    SetTextIfPresent(m_LabelMaintenanceShip, Format::Text(kRepairing, SysPluginShip::GetShipTonFixingCount(),
                                                          SysPluginShip::GetMaxFixShipTon()));
    OnTabValueChanged();
}

void UICommandCenterFleetPanel::OnTabValueChanged() {
    const auto ships = m_ShipTypeDic.find(m_TabType);
    // Before SetData has counted anything there is no map for the tab, and the list is left alone.
    if (ships == m_ShipTypeDic.end()) return;
    m_ShowList.clear();
    for (const auto& [id, ship] : ships->second) m_ShowList.push_back(ship);
    // Higher quality comes first, then higher level: quality 4 at level 10 stands before quality 3
    // at level 50. Ties keep the map's order, by rising design id, so equal ships do not change
    // places between redraws.
    std::ranges::stable_sort(m_ShowList, [](const ShipType& a, const ShipType& b) {
        return a.m_Quality != b.m_Quality ? a.m_Quality > b.m_Quality : a.m_LV > b.m_LV;
    });

    size_t shown = 0;
    for (const ShipType& ship : m_ShowList) {
        if (ship.m_Count <= 0) continue;
        // The variable shown is both the number of icons placed and the next free place in the
        // pool, which grows by one only when it is used up.
        if (shown == m_ShipItemList.size()) {
            const Ref<Node> item = ui::AddChild(m_TableContent->GetNode(), m_ShipItem);
            PlaceUnder(item, nullptr);
            m_ShipItemList.push_back(item);
        }
        const Ref<Node> item = m_ShipItemList[shown++];
        item->SetActive(true);
        ShowIcon(item, ship);
    }
    for (size_t i = shown; i < m_ShipItemList.size(); ++i) m_ShipItemList[i]->SetActive(false);
    m_TableContent->Reposition();
}

void UICommandCenterFleetPanel::ShowIcon(const Ref<Node>& item, const ShipType& ship) const {
    if (const Ref<ui::Label> quantity = GetComponent<ui::Label>(item, "LabQuantity")) {
        quantity->SetText("X " + Grouped(ship.m_Count));
        quantity->SetDepth(1000);
    }
    // The ship's icon is made on a row's first showing and kept for the next.
    Ref<Node> icon = engine::FindOptional(item, "Icon/IconShip");
    if (!icon) {
        const Ref<Node> holder = item->Find("Icon");
        const Ref<Node> source = LoadPart("UI/IconShip/IconShip");
        // The count is already set by now, so a row lacking the holder or the part still shows its
        // number.
        if (!holder || !source) return;
        icon = ui::AddChild(holder, source);
        PlaceUnder(icon, nullptr);
        // The name must match the "Icon/IconShip" path searched above, or each redraw would add
        // another icon.
        icon->SetName("IconShip");
    }
    // The quality's plate is filled, so it lies under the ship rather than over it.
    SetSpriteIfPresent(icon, "Quality/Frame", Quality::GetQuality_IconBaseColor(ship.m_Quality), 999);
    SetDepthIfPresent(icon, "Logo/Frame", 1000);
    SetSpriteIfPresent(icon, "Logo/Icon", ship.m_IconName, 1001);
    // Quality 4 gives the sprite "rank04". Its depth is the highest of the icon's parts, so the
    // plate and the ship do not cover it.
    SetSpriteIfPresent(icon, "Quality/Level", "rank0" + std::to_string(ship.m_Quality), 1003);
}
