/*
 * Turns an item, a captain or a building type into two label rows, a bold name and a plain
 * description, and hands them to the shared hint window at the position of a given node. Item
 * texts are looked up straight from the item's ID. The other two first fetch a table record and
 * show nothing when there is none. New rows are made for each hint, since the window takes them
 * over.
 */
#include "client/ui/foundation/hints/HintIconFormat.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"

namespace {

constexpr float kItemWidth = 200;
constexpr float kCaptainWidth = 300;
constexpr float kBuildingWidth = 400;

// Both rows get the same width, so the title and the text wrap at the same edge. The title comes
// first because the window adds the rows in this order.
std::vector<Ref<Node>> TitleAndText(std::string_view title, std::string_view text, float width) {
    return {HintLabelItem::Create(title, width, true)->GetNode(), HintLabelItem::Create(text, width)->GetNode()};
}

}  // namespace

void HintIconFormat::ItemHint(const ItemData& item, Ref<Node> obj, ui::Pivot pivot, bool colliderFull, bool) {
    const auto lines = TitleAndText(TableValueFormat::_TableValueFormat_ItemData_Name(item.m_ID),
                                    TableValueFormat::_TableValueFormat_ItemData_Description(item.m_ID), kItemWidth);
    PopWindowManager::instance->hintWindow->PopUp(obj->Position(), lines, pivot, colliderFull);
}

void HintIconFormat::HeroHint(int id, Ref<Node> obj) {
    const Maybe<CaptainTypeData> captain = SysPluginData::GetCaptainTypeData(id);
    if (!captain) return;
    const auto lines = TitleAndText(Format::GetTextData(captain->m_NameID),
                                    Format::GetTextData(captain->m_DescriptionID), kCaptainWidth);
    PopWindowManager::instance->hintWindow->PopUp(obj->Position(), lines, ui::Pivot::Left, false);
}

void HintIconFormat::BuildingHint(int buildType, Ref<Node> obj) {
    const Maybe<BuildData> building = SysPluginHome::GetBuildDataByType(buildType);
    // These checks come before the rows are made, so a call that cannot show anything creates no
    // nodes that the window would never take over.
    if (!building || !obj || !PopWindowManager::instance) return;
    const auto lines = TitleAndText(Format::GetTextData(building->m_NameID),
                                    Format::GetTextData(building->m_DescriptionID), kBuildingWidth);
    PopWindowManager::instance->hintWindow->PopUp(obj->Position(), lines, ui::Pivot::Left, true);
}
