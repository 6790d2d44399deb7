/*
 * Drives one requirement row whose owner supplies the sprite, the text, the met state and the go
 * action; the row works out no condition itself. Init comes first, since it hooks up the taps and
 * loads the hint prefab that an icon tap clones. The item id then decides whether a tap on the
 * icon leads to a name hint, and it is also handed to the go callback with the building id.
 */
#include "client/research/conditions/Condition_Module.h"
#include "client/ui/foundation/hints/HintWindow.h"

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/research/conditions/ConditionLook.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Pivot.h"

REGISTER_COMPONENT(Condition_Module);

void Condition_Module::Init() {
    ConditionLook::CaptionGoButton(Go_btn);
    // A row's parts answer taps whether the template made them button events or plain buttons.
    ListenToIcon();
    if (const auto go = Go_btn->GetComponent<ButtonEvent>()) {
        go->RegisterOnClickBtn({this, &Condition_Module::OnClickGoBtn});
    } else {
        ui::Listen(Go_btn).click = {this, &Condition_Module::OnClickGoBtn};
    }
    m_HintLabelItemPrefab = LoadPart(HINT_LABEL_ITEM_PATH);
}

// The id is stored before the listening is set up again, because ListenToIcon reads it. A row
// reused for something that is no item passes 0 and so drops the handler of a plain icon.
void Condition_Module::SetIconHintData(int itemID) {
    m_ItemID = itemID;
    ListenToIcon();
}

// An icon with a ButtonEvent gets its handler whatever the id is, so OnClickIconBtn has to test
// the id as well. A plain icon gets one only for an item.
void Condition_Module::ListenToIcon() {
    if (const auto icon = Icon->GetComponent<ButtonEvent>()) {
        icon->RegisterOnClickBtn({this, &Condition_Module::OnClickIconBtn});
    } else if (m_ItemID != 0) {
        ui::Listen(Icon).click = {this, &Condition_Module::OnClickIconBtn};
    } else if (const Ref<ui::Listener> listener = Icon->GetComponent<ui::Listener>()) {
        // A building's or a research's icon has no name to show: it shows no tap to take.
        listener->click = nullptr;
    }
}

void Condition_Module::SetIcon(std::string_view sprite) {
    Icon->SetSprite(sprite);
}

void Condition_Module::SetConditionName(std::string_view _name) {
    Con_Name->SetText(_name);
}

void Condition_Module::SetStatusPass() {
    ConditionLook::Show(true, Con_Name, Go_btn);
}

void Condition_Module::SetStatusUnPass() {
    ConditionLook::Show(false, Con_Name, Go_btn);
}

void Condition_Module::OnClickIconBtn() {
    if (m_ItemID == 0) return;
    const Maybe<ItemData> item = SysPluginData::GetItemData(m_ItemID);
    if (!item) return Debuger::LogError("[OnClickIconBtn] itemData is null.");
    Taps::PlayConfirm();
    // Replaces the list of the previous tap, so the hint receives exactly one label however often
    // the icon is tapped.
    m_HintItemObjs = {m_HintLabelItemPrefab->Clone()};
    m_HintLabelItemCs = m_HintItemObjs.front()->GetComponent<HintLabelItem>();
    m_HintLabelItemCs->SetUp();
    m_HintLabelItemCs->Label()->SetAlign(ui::Align::Center);
    m_HintLabelItemCs->Label()->SetText(Format::GetTextData(item->m_NameID));
    PopWindowManager::instance->hintWindow->PopUp(Icon->GetNode()->Position(), m_HintItemObjs, ui::Pivot::Left, false);
}

void Condition_Module::OnClickGoBtn() {
    Taps::PlayClick();
    OnClickGotoCallback(m_BuildID, m_ItemID);
}
