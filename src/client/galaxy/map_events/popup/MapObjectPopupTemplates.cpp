/*
 * Fills a map object's pop-up from its designer row and picks its buttons. Show checks the
 * parameter, finds the row, sets the head and stores the target cell, then the content step asks
 * GetButtonSetting for the commands and fills the texts. The target has to be stored before the
 * buttons are set up, because Setting copies it into the commands. Static objects share one Show
 * and differ in SetContent, while a march has its own path and is followed by the view.
 */
#include "client/galaxy/map_events/popup/MapObjectPopupTemplates.h"
#include "client/core_bridge/TextId.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/map_events/popup/MapObjectPopupUIHunter.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ObjectType.h"

namespace MapObjectPopupUI {

namespace {

constexpr TextId kBoostsGiven{938000002}, kBoostsForDefeat{938000003}, kGuardedBy{202003009};
constexpr TextId kScore{955000047}, kRandomScore{955000048}, kMayBring{955000049};
/// Shown cells are map cells divided by ten.
constexpr int kCellScale = 10;

std::string Text(int id) {
    return Format::GetTextData(TextId{id});
}

// Rows may hold fewer values than a caller asks for; a missing one reads as 0. With three values,
// index 2 gives the last and index 5 gives 0.
int Variable(const ObjectData& row, size_t index) {
    return index < row.m_Variable.size() ? row.m_Variable[index] : 0;
}

// Opens the view first and fills it afterwards, so callers must have found the row already; a
// missing row then leaves the pop-up unopened.
void ShowHead(IMapObjectPopupUI& view, const ObjectData& row) {
    view.Open();
    // The names of pirates and their kin hold their level.
    view.SetTitle(Format::Text(TextId{row.m_NameID}, row.m_LV));
    view.SetIcon(std::string(row.m_IconName));
    view.SetTimeInfo(false, 0);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> BuffTexts(int dropGroup) {
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropGroup, items, counts, equipment, equipmentCounts);
    OrderedTexts texts;
    // The group's item ids are used as buff ids, and an id whose buff row has ID 0 is skipped.
    for (const int id : items) {
        const Designer_BuffData& buff = DataTableManager::GetBuffData(id);
        if (buff.ID == 0) continue;
        std::string name = Text(buff.NameID);
        // Duplicates are judged by the shown name, not by id: if buffs 7 and 9 carry the same
        // name, only the line of 7 stays, with its description. The list keeps the drop group's
        // order.
        if (std::ranges::any_of(texts, [&](const auto& entry) { return entry.first == name; })) continue;
        texts.emplace_back(std::move(name), Text(buff.DescriptionID));
    }
    return texts;
}

// The commands are shared objects owned by the container, so a const method can still change them,
// and setting them up again alters the buttons handed out earlier by the same template. A kind
// without a command is left out, so the result can be shorter than the list of types.
MapObjectPopupTemplateBase::Commands MapObjectPopupTemplateBase::Setting(std::initializer_list<Type> types) const {
    Commands commands;
    for (const Type type : types) {
        if (const Shared<MapObjectPopupCommandBase> command = GetCommand(type)) commands.push_back(command);
    }
    for (const Shared<MapObjectPopupCommandBase>& command : commands) {
        command->Setup();
        // Only commands that send the fleet somewhere take a target; the cast gives null for the
        // others, such as Cure and Leave.
        if (auto* visit = dynamic_cast<MapObjectPopupCommandHunterVisit*>(command.Get())) {
            visit->SetTarget(m_TargetX, m_TargetY);
        }
    }
    return commands;
}

void MapObjectPopupStaticTemplate::Show(const Maybe<MapObjectPopupParam>& param) {
    if (!param || !param->popupUI || !param->mapObjData) return;
    // The low 32 bits of the object's id are the key of its designer row, so an id of 0x500000007
    // looks up row 7.
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(param->mapObjData->id & 0xFFFFFFFF));
    if (!row) return;
    IMapObjectPopupUI& view = param->popupUI->Get();
    ShowHead(view, *row);
    // Keeps the undivided map cell for the fleet's order, while the view gets the shown one: an
    // object at 1230 is displayed at 123, but the fleet is sent to 1230.
    m_TargetX = param->mapObjData->map_x;
    m_TargetY = param->mapObjData->map_y;
    view.SetPosition(param->mapObjData->map_x / kCellScale, param->mapObjData->map_y / kCellScale);
    SetContent(*param, *row);
}

MapObjectPopupTemplateBase::Commands MapObjectPopupTemplateGeneral::GetButtonSetting(int objType) const {
    switch (static_cast<ObjectType>(objType)) {
        case ObjectType::RUINS: return Setting({Type::HunterExplore});
        case ObjectType::RELIC_RECIEVER: return Setting({Type::HunterGive});
        case ObjectType::RELIC: return Setting({Type::HunterRecycle});
        case ObjectType::TELEPORT_STATION: return Setting({Type::HunterTeleport});
        // The boat is the one object here with two buttons, and they appear in this order.
        case ObjectType::RESCUE_BOAT: return Setting({Type::HunterCure, Type::HunterLeave});
        default: return Setting({Type::NoFunction});
    }
}

void MapObjectPopupTemplateGeneral::SetContent(const MapObjectPopupParam& param, const ObjectData& row) {
    IMapObjectPopupUI& view = param.popupUI->Get();
    // The score line depends on the row's own type, whereas the buttons follow the type passed in
    // the parameter. The score is the row's sixth value.
    const bool relic = row.m_Type == static_cast<int>(ObjectType::RELIC);
    view.SetTextUnderIcon(relic, relic ? Format::Text(kScore, Variable(row, 5)) : std::string{});
    view.SetButton(GetButtonSetting(param.objType));
    view.SetTextUnderButton(false, "");
    view.SetDetailInfo(Text(row.m_DescriptionID));
}

MapObjectPopupTemplateBase::Commands MapObjectPopupTemplateDropItem::GetButtonSetting(int objType) const {
    return Setting({objType == static_cast<int>(ObjectType::TREASURE_CHEST) ? Type::HunterRecycle : Type::NoFunction});
}

// The row is not used, since the rewards come from one fixed drop group and are the same for each
// object shown this way.
void MapObjectPopupTemplateDropItem::SetContent(const MapObjectPopupParam& param, const ObjectData&) {
    IMapObjectPopupUI& view = param.popupUI->Get();
    view.SetTextUnderIcon(true, Format::GetTextData(kRandomScore));
    view.SetButton(GetButtonSetting(param.objType));
    view.SetTextUnderButton(false, "");
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(kChestDropGroup, items, counts, equipment, equipmentCounts);
    OrderedCounts rewards;
    // Stops at the shorter of the two lists, so an item without a count is left out. A repeated
    // item keeps its first count and nothing is summed: items 7, 8, 7 with counts 1, 2, 5 give 7
    // with 1 and 8 with 2.
    for (size_t i = 0; i < items.size() && i < counts.size(); ++i) {
        if (std::ranges::none_of(rewards, [&](const auto& entry) { return entry.first == items[i]; })) {
            rewards.emplace_back(items[i], counts[i]);
        }
    }
    view.SetDropItemTabel(Format::GetTextData(kMayBring), rewards);
}

MapObjectPopupTemplateBase::Commands MapObjectPopupTemplateScrollView::GetButtonSetting(int objType) const {
    switch (static_cast<ObjectType>(objType)) {
        case ObjectType::DRIFT_CARGO: return Setting({Type::HunterExplore});
        case ObjectType::BUFF_CORE: return Setting({Type::HunterRecycle});
        default: return Setting({Type::NoFunction});
    }
}

void MapObjectPopupTemplateScrollView::SetContent(const MapObjectPopupParam& param, const ObjectData& row) {
    IMapObjectPopupUI& view = param.popupUI->Get();
    view.SetTextUnderIcon(false, "");
    view.SetButton(GetButtonSetting(param.objType));
    view.SetTextUnderButton(false, "");
    // The row's fifth value names the drop group whose items are the buffs.
    view.SetListInfo(Format::GetTextData(kBoostsGiven), BuffTexts(Variable(row, 4)));
}

// The object type plays no part, as a march handled here has the one button.
MapObjectPopupTemplateBase::Commands MapObjectPopupTemplateHunterNPC::GetButtonSetting(int) const {
    return Setting({Type::HunterNpcAttack});
}

void MapObjectPopupTemplateHunterNPC::Show(const Maybe<MapObjectPopupParam>& param) {
    // A march comes with a controller instead of static object data, so that is what is required
    // here.
    if (!param || !param->popupUI || !param->marchObjController) return;
    SetContent(*param);
}

void MapObjectPopupTemplateHunterNPC::SetContent(const MapObjectPopupParam& param) {
    const MarchObjectData& march = param.marchObjController->GetMarchObjectData();
    // The march's position at this moment, cut to whole cells: 12.9 becomes 12. It is read before
    // GetButtonSetting, which passes it on to the attack command.
    m_TargetX = static_cast<int>(march.pos_x);
    m_TargetY = static_cast<int>(march.pos_y);
    // For such a march the owner id is the key of the designer row.
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(march.owner_id));
    if (!row) return;
    IMapObjectPopupUI& view = param.popupUI->Get();
    ShowHead(view, *row);
    view.SetFollowPositon(param.marchObjController);
    view.SetTextUnderIcon(true, Format::Text(kScore, Variable(*row, 5)));
    view.SetButton(GetButtonSetting(param.objType));
    // The row's fleet, as the map's cards tell it: its ships and their power.
    view.SetTextUnderButton(true, Format::Text(kGuardedBy, Variable(*row, 2), Variable(*row, 3)));
    // The row's first value leads to a level row, and that row's DropSuccess is the drop group of
    // the boosts. Without a level row the pop-up keeps its head, score, button and guard line,
    // with neither list nor description.
    const Designer_LevelData& level = DataTableManager::GetLevelData(Variable(*row, 0));
    if (level.ID == 0) return;
    const OrderedTexts boosts = BuffTexts(level.DropSuccess);
    // A fleet whose defeat gives no boost is described instead of showing an empty list.
    if (boosts.empty()) return view.SetDetailInfo(Text(row->m_DescriptionID));
    view.SetListInfo(Format::GetTextData(kBoostsForDefeat), boosts);
}

}  // namespace MapObjectPopupUI
