/*
 * Shows how much of one resource the player holds against a goal, as text and as a bar.
 * SetResourceValue stores the type and the goal, and Refresh reads the amount again and draws it.
 * SetPredicValue and SetAddValue then lay the effect of chosen items over that, without changing
 * the stored amount.
 */
#include "client/shop/UI_UseStateSingleRes.h"

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/SpeedUpParts.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_UseStateSingleRes);

// Stores only; the pane shows the new type and goal at the next Refresh.
void UI_UseStateSingleRes::SetResourceValue(int type, int goalValue) {
    currSelected_AllResourceType = type;
    _currCount = SysPluginResource::Instance()->GetResourceValue(type);
    _goalCost = goalValue;
}

void UI_UseStateSingleRes::SetIcon(const std::string& spriteName) {
    if (spriteResourceIcon) spriteResourceIcon->SetSprite(spriteName);
}

void UI_UseStateSingleRes::Refresh() {
    // For the coupon type the pane counts the action points themselves, which PlayerData holds,
    // and not an amount from SysPluginResource.
    _currCount = currSelected_AllResourceType == ResourceType::ACTION_POINT_COUPON
                     ? PlayerData::GetActionPoint()
                     : SysPluginResource::Instance()->GetResourceValue(currSelected_AllResourceType);
    SetResourceText(_currCount, _goalCost);
}

void UI_UseStateSingleRes::SetResourceText(int currValue, int needValue) {
    // The bar depends on the label: without the label this returns before the bar is set.
    if (!m_ResourceValue) return;
    m_ResourceValue->SetText(engine::Concat(Format::ValueFormat(currValue), "/", Format::ValueFormat(needValue)));
    if (!m_ProgressBar) return;
    // No cap is applied here: 150 of 100 passes 1.5 to the bar. A need of 0 counts as met.
    const float value = needValue > 0 ? static_cast<float>(currValue) / static_cast<float>(needValue) : 1.f;
    m_ProgressBar->SetValue(value);
    DrawPrediction(m_ProgressBar, m_ProgressBar->Value());
}

void UI_UseStateSingleRes::SetAddValue(int value) {
    if (!m_AddValue) return;
    // Only the plus is added here; the sign of a negative value is left to ValueFormat.
    m_AddValue->SetText(value == 0 ? std::string() : (value > 0 ? "+" : "") + Format::ValueFormat(value));
}

void UI_UseStateSingleRes::SetPredicValue(float value) {
    DrawPrediction(m_ProgressBar, value);
}
