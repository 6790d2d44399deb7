/*
 * Draws an item's icon and answers a press on it. SetUp hooks the press and finds the hit box, so
 * it comes before SetItemData, which switches that box. A press then uses the item stored last and
 * opens either the gift box window or the shared UI_ItemDesc hint.
 */
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"

#include <string>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "client/ui/widgets/icons/UI_ItemDesc.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_ItemIcon_Old);

Ref<Node> UI_ItemIcon_Old::GetOrig() {
    return LoadPart("prefabs/Common/ItemData/itemIcon");
}

void UI_ItemIcon_Old::SetUp(HintWindowDirection _dirction) {
    direction_ = _dirction;
    ui::Listen(GetNode()).press = {this, &UI_ItemIcon_Old::PopItemDescription};
    iconTouch = Child<ui::HitBox>(".");
}

void UI_ItemIcon_Old::SetItemData(const Maybe<ItemData>& itemData, int showNum, float iconSize, bool IsTouchDetail,
                                  bool showBoxContent, bool bShowResNum) {
    constexpr TextId kAmountText = 100002004;
    // Stored before the null check, so a null item also clears the old one and a later press
    // describes nothing.
    currItemData = itemData;
    _bShowBoxContent = showBoxContent;
    itemNum_ = showNum;
    if (!itemData) return;

    Child<ui::Sprite>("Bg")->SetColor(Format::GetResourceGradeFrameColor(itemData->m_ResourceGrade));
    LoadIcon::LoadBuiltInTexture(Child<ui::Picture>("Icon"), itemData->GetIconPath());
    const Ref<ui::Label> amount = Child<ui::Label>("LabelAmount");
    // An amount of 0 or less hides the label, which is how callers ask for none.
    amount->SetActive(showNum >= 1);
    if (showNum >= 1) amount->SetText(Format::Text(kAmountText, showNum));
    // When this is off, the value and its frame are left as they were, not hidden.
    if (bShowResNum) ShowValue(*itemData);
    SetTouchEnable(IsTouchDetail);
    GetNode()->SetLocalScale(iconSize);
}

void UI_ItemIcon_Old::ShowValue(const ItemData& item) {
    Maybe<std::string> text;
    if (Format::IsSpeedUpType(item)) {
        text = Format::CovertSpeedUpValue(item);
    } else if (Format::IsExchangeType(item)) {
        text = Format::CovertExchangeValue(item);
    } else if (const int value = SysPluginData::GetItemResourceValue(item.m_ID); value >= 1) {
        text = Format::ValueToSIPrefix(value);
    }
    for (const char* part : {"Frame", "LabelValue"}) Child(part)->SetActive(static_cast<bool>(text));
    if (text) Child<ui::Label>("LabelValue")->SetText(*text);
}

void UI_ItemIcon_Old::ShowBoxContent() {
    if (PopWindowManager::instance && currItemData)
        PopWindowManager::Hooks().giftBoxWindow(*PopWindowManager::instance, *currItemData);
}

void UI_ItemIcon_Old::PopItemDescription(Ref<Node> go, bool bPress) {
    // The listener passes a flag with the event, and only a press that goes down counts.
    if (!bPress) return;
    // The sound comes before the item check, so an icon without an item still clicks.
    Taps::PlayConfirm();
    if (!currItemData) return;
    // The pressed node goes along so that the hint can be placed beside it.
    _bShowBoxContent ? ShowBoxContent() : UI_ItemDesc::Instance()->ShowDesc(currItemData, direction_, go);
}
