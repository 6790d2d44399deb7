/*
 * Looks up the module record that a reward row names and puts its picture on the picture component
 * of the same node, through the loader shared with the ship render.
 */
#include "client/captains/recruit/list_reveal/UI_LotteryModuleRender.h"

#include "client/captains/recruit/list_reveal/UI_LotteryShipRender.h"
#include "client/core_bridge/SysPluginData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(UI_LotteryModuleRender);

void UI_LotteryModuleRender::SetUp() {
    moduleRender_ = GetComponent<ui::Picture>();
}

void UI_LotteryModuleRender::Show(const ItemData& row) {
    // The picture changes only when the record is found; the node is shown either way.
    if (const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(row.m_Value1))
        UI_LotteryShipRender::ShowContentPicture(moduleRender_,
                                                 engine::Concat("Lottery/Module/", module->m_IconName.view()));
    GetNode()->SetActive(true);
}

void UI_LotteryModuleRender::Hide() {
    GetNode()->SetActive(false);
}
