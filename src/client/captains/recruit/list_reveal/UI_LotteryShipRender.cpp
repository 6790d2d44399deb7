/*
 * Shows the picture of the ship that a reward row names, and holds the loader that the module
 * render uses too.
 */
#include "client/captains/recruit/list_reveal/UI_LotteryShipRender.h"

#include "client/core_bridge/SysPluginData.h"
#include "platform/assets/Resources.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(UI_LotteryShipRender);

void UI_LotteryShipRender::ShowContentPicture(const Ref<ui::Picture>& picture, const std::string& path) {
    if (!picture) return;
    // Asking first lets a missing texture clear the picture, so that an earlier reward's image
    // does not pass for this one.
    if (engine::HasBuiltIn(path)) {
        picture->LoadTexture(path);
    } else {
        engine::Log::Warning("Texture not found : {}", path);
        picture->SetTexture(nullptr);
    }
}

void UI_LotteryShipRender::SetUp() {
    shipRender_ = GetComponent<ui::Picture>();
}

void UI_LotteryShipRender::Show(const ItemData& row) {
    // Only a ship with a record touches the picture.
    if (const Maybe<NewShipData> ship = SysPluginData::GetNewShipData(row.m_Value1))
        ShowContentPicture(shipRender_, engine::Concat("Lottery/Ship/", ship->m_UIStaticDisplay.view()));
    GetNode()->SetActive(true);
}

void UI_LotteryShipRender::Hide() {
    GetNode()->SetActive(false);
}
