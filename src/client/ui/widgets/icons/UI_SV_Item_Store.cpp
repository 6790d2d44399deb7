/*
 * Fills a store cell from an item id. Setup finds the count label and the button first; SetData
 * then loads the picture, frame and colour, and hands the item to SetCount_Store, which picks the
 * line's meaning by tab.
 */
#include "client/ui/widgets/icons/UI_SV_Item_Store.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/records/BuffRecords.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_SV_Item_Store);

void UI_SV_Item_Store::Setup() {
    Label_Count = Child<ui::Label>("Item/Label_Count");
    m_Button = GetComponent<ui::Button>();
}

void UI_SV_Item_Store::SetData(int itemId, int tabType) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemId);
    if (!item) return;
    LoadIcon::LoadTexture(Child("Item/Texture_Icon"), item->GetIconPath());
    // The grade is padded to two digits: grade 3 gives Frame_Item03.
    Child<ui::Sprite>("Item/Sprite_Frame")->SetSprite(engine::Compose("Frame_Item{0:00}", item->m_ResourceGrade));
    Child<ui::Sprite>("Item/Sprite_Base")->SetColor(Format::GetItemQualityFrameColor(item->m_ResourceGrade));
    SetCount_Store(*item, tabType);
}

void UI_SV_Item_Store::SetCount_Store(const ItemData& item, int tabType) {
    Label_Count->SetActive(tabType != STORE_TYPE_ELSE);
    Child("Item/Sprite_CountBase")->SetActive(tabType != STORE_TYPE_ELSE);
    if (tabType < STORE_TYPE_RESOURCE || tabType > STORE_TYPE_ELSE) return Label_Count->SetText("???");
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(item.m_Value1);
    // Without a buff the label keeps its text.
    if (!buff) return;
    switch (tabType) {
        case STORE_TYPE_RESOURCE: return Label_Count->SetText(Format::ValueFormat(buff->m_ResultTypeValue1, 0));
        case STORE_TYPE_SPEEDUP:
            return Label_Count->SetText(Format::SecondsFormat1(engine::ToInt(buff->m_ResultTypeValue1)));
        case STORE_TYPE_POWERUP:
            // A power-up shows how long its buff lasts, while a speed-up shows the buff's result
            // value as seconds.
            return Label_Count->SetText(Format::SecondsFormat1(engine::ToInt(buff->m_ContinueValue)));
    }
}

void UI_SV_Item_Store::SetClick(Action<> handler) {
    // A cell without a button ignores the handler.
    if (m_Button) Taps::BindWithSound(m_Button, handler);
}
