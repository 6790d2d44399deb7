/*
 * Makes ship icons from one template and dresses them by design id. Creating by id adds the part
 * and passes it to SetIconShip, which can also fill an icon made empty earlier or change one
 * already in use.
 */
#include "client/ui/widgets/icons/IconShipCreater.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Format.h"
#include "platform/ui/Sprite.h"

Ref<Node> IconShipCreater::Create(int shipID, Ref<Node> parent, float size) {
    // Checked before anything is added, so an unknown id leaves no blank icon under the parent.
    if (!SysPluginData::GetNewShipData(shipID)) return nullptr;
    const Ref<Node> icon = Create(parent, size);
    SetIconShip(shipID, icon);
    return icon;
}

Ref<Node> IconShipCreater::Create(Ref<Node> parent, float size) {
    return AddPart(parent, ICON_SHIP_PREFAB_PATH, size);
}

void IconShipCreater::SetIconShip(int shipID, Ref<Node> IconShipObj) {
    const Maybe<NewShipData> ship = SysPluginData::GetNewShipData(shipID);
    // An unknown id leaves the icon as it was.
    if (!ship || !IconShipObj) return;
    IconShipObj->Child<ui::Sprite>("Logo/Icon")->SetSprite(ship->m_UIStaticDisplay);
    for (const auto& [path, name] :
         {std::pair{"Quality/Frame", QUALITY_FRAME_SPRITE_NAME}, {"Quality/Level", QUALITY_LEVEL_SPRITE_NAME}}) {
        const Ref<ui::Sprite> sprite = IconShipObj->Child<ui::Sprite>(path);
        // A quality of 3 gives "rank03_bg" for the frame and "rank03" for the level.
        sprite->SetSprite(engine::Compose(name, ship->m_Quality));
        sprite->SetActive(true);
    }
}
