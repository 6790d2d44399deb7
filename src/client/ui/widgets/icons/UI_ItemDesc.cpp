/*
 * Builds the shared item hint on first use and refills it for each item. Instance hangs it under
 * the pop-up host, so PopWindowManager must exist by then. ShowDesc writes title, description and
 * icon, then places the hint by the given node.
 */
#include "client/ui/widgets/icons/UI_ItemDesc.h"

#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/ItemTitle.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UI_ItemDesc);

Ref<UI_ItemDesc> UI_ItemDesc::Instance() {
    if (_instance) return _instance;
    // The pop-up host outlives the scenes.
    _instance =
        ui::AddChild(PopWindowManager::instance->GetNode(), LoadPart(PREFAB_PATH))->GetOrAddComponent<UI_ItemDesc>();
    _instance->InitObjs();
    _instance->Offset_X_PERCENT = 0.05f;
    _instance->Offset_Y_PERCENT = -0.05f;
    return _instance;
}

void UI_ItemDesc::InitObjs() {
    UI_HintBase::InitObjs();
    // The base part runs on each call, the icon's set-up only once.
    if (iconInfo) return;
    iconInfo = Child<UI_ItemIcon_Old>("obj/Icon/ItemIcon");
    iconInfo->GetNode()->SetLocalPosition({});
    iconInfo->SetUp(HintWindowDirection::HORIZONTAL_1);
}

void UI_ItemDesc::ShowDesc(const Maybe<ItemData>& _itemData, HintWindowDirection _direction, Ref<Node> _itemObj) {
    constexpr float kIconScale = 0.56f;
    if (!_itemData) return;
    Child<ui::Label>("obj/LabelTitle")->SetText(ItemTitle(_itemData->m_ID));
    label_Desc->SetText(TableValueFormat::_TableValueFormat_ItemData_Description(_itemData->m_ID));
    // A number of 0 hides the amount, and touch is off so that pressing the hint's own icon does
    // not open a hint again.
    iconInfo->SetItemData(_itemData, 0, kIconScale, false, false, false);
    SetObjPos(_direction, _itemObj);
}
