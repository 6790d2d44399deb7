/*
 * Draws a map object's icon over a background. SetUp has to find the icon first, as SetDepth and
 * SetArmyIcon use it.
 */
#include "client/ui/widgets/icons/UIIconArmy.h"

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIIconArmy);

void UIIconArmy::SetDepth(int depth) {
    StackFrom(depth, {Find<ui::Sprite>("Bg"), m_ArmyIcon});
}

void UIIconArmy::SetArmyIcon(int64_t targetID) {
    if (const auto object = SysPluginGalaxy::GetObjectData(static_cast<int>(targetID)))
        m_ArmyIcon->SetSprite(object->m_IconName);
}
