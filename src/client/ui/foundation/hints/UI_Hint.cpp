/*
 * Keeps at most one text hint at a time, made from its prefab on first use and placed by the base
 * class.
 */
#include "client/ui/foundation/hints/UI_Hint.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UI_Hint);

Ref<UI_Hint> UI_Hint::Instance() {
    if (_instance) return _instance;
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(PREFAB_PATH);
    _instance = ui::AddChild(PopWindowManager::instance->GetNode(), source)->GetOrAddComponent<UI_Hint>();
    // ShowDesc writes to the label that this call finds.
    _instance->InitObjs();
    return _instance;
}

void UI_Hint::ShowDesc(std::string_view showStr, HintWindowDirection _direction, Ref<Node> _itemObj) {
    label_Desc->SetText(showStr);
    SetObjPos(_direction, _itemObj);
}

void UI_Hint::OnObjTouchUp() {
    // Cleared before the node goes, so that the next Instance call builds a new hint instead of
    // returning this one.
    _instance = nullptr;
    GetNode()->Destroy();
}
