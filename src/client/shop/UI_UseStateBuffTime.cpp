/*
 * Shows a buff's name and time left on one label. SetStoreType picks the buff group, Refresh
 * fetches the running buff and its table row, and OnUpdate redraws the label from those stored
 * copies.
 */
#include "client/shop/UI_UseStateBuffTime.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_UseStateBuffTime);

void UI_UseStateBuffTime::SetStoreType(int Type) {
    const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(Type);
    // An unknown store type falls back to group 0.
    TargetBuffType = store ? store->m_BuffType : 0;
    if (store && m_LastTime) m_LastTime->SetText(SysPlugin::Sys_GetTextData(store->m_NameID));
    Refresh();
}

void UI_UseStateBuffTime::Refresh() {
    TargetBuffInfo = SysPluginBuff::GetBuffInfoByBuffGroup(TargetBuffType, false);
    // Without a running buff OnUpdate stops drawing, so the label keeps the store name set above.
    if (!TargetBuffInfo) return;
    if (const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(TargetBuffInfo->ID)) InfoBuffData = *row;
}

void UI_UseStateBuffTime::OnUpdate() {
    if (!TargetBuffInfo || !m_LastTime) return;
    // Clamped at zero: an end of 1000 gives 10 at time 990 and 0 at 1005.
    const int left = std::max(0, static_cast<int>(TargetBuffInfo->vaild_time) - SysPlugin::CurrentTime());
    m_LastTime->SetText(
        Format::Fill(ShowStr, TableValueFormat::_TableValueFormat_BuffData(InfoBuffData.m_ID, InfoBuffData.m_NameID),
                     Format::SecondsFormat_WithString(left)));
}
