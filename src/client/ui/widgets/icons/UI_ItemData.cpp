/*
 * Fills one item row: SetUp prepares the icon and decides whether the duration line is shown, and
 * SetItemData then writes the icon, name, description and duration. The count and the "new" mark
 * are set on their own. Icon and mark are created or looked up only when not already set, so SetUp
 * can run again on a reused row.
 */
#include "client/ui/widgets/icons/UI_ItemData.h"

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/ItemTitle.h"
#include "core_api/records/BuffRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_ItemData);

namespace {

constexpr TextId kLastsHours = 900158, kLastsOnce = 900159, kNoLimit = 900624;

}  // namespace

void UI_ItemData::SetUp(bool showModuleType) {
    if (!m_ItemIcon) m_ItemIcon = AddPart<UIItemIcon>(Child("IconRoot"), UIItemIcon::kLargeTemplate);
    m_ItemIcon->SetUp();
    if (!obj_new) obj_new = Find("New");
    ShowModuleType(showModuleType);
}

void UI_ItemData::SetItemData(const ItemData& itemData) {
    itemDataID_ = itemData.m_ID;
    m_ItemIcon->SetItemData(itemData);
    Child<ui::Label>("NameLabel")->SetText(ItemTitle(itemDataID_));
    Child<ui::Label>("DescriptionLabel")
        ->SetText(TableValueFormat::_TableValueFormat_ItemData_Description(itemDataID_));
    ShowDuration(itemData);
}

void UI_ItemData::ShowDuration(const ItemData& item) {
    const Ref<ui::Label> label = Child<ui::Label>("ModuleTypeLabel");
    // The line is written only while it is shown, so ShowModuleType(true) has to come before
    // SetItemData.
    if (!label->IsActive()) return;
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(item.m_Value2);
    if (!buff) return;
    // A continue type other than 0 is timed, in seconds: 7200 reads as 2 hours. Type 0 uses the
    // text for a single use.
    label->SetText(buff->m_ContinueType != 0 ? Format::Text(kLastsHours, buff->m_ContinueValue / 3600)
                                             : Format::Text(kLastsOnce, 1));
}

void UI_ItemData::SetItemCount(int itemCount, bool visable) {
    Child<ui::Label>("CountLabel")->SetText("x" + Format::ValueFormat(itemCount));
    Child("CountLabel")->SetActive(visable);
}

void UI_ItemData::SetItemNoLimit() {
    // Changes only the text; a count hidden by SetItemCount stays hidden.
    Child<ui::Label>("CountLabel")->SetText(Format::GetTextData(kNoLimit));
}

void UI_ItemData::ShowNew(bool bShow) {
    ShowIfPresent(obj_new, bShow);
}
