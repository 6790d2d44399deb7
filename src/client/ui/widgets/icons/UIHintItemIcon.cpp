/*
 * Shows an item's icon and count, and on a tap opens a hint with its name and description. SetUp
 * comes first: it finds the button, adds the icon and works out how far above the node the hint
 * goes. SetItemID then fills the icon and keeps the item for the tap to read. SetParentScrollView,
 * which needs the button, ties it to a list.
 */
#include "client/ui/widgets/icons/UIHintItemIcon.h"

#include <string>
#include <vector>

#include "client/core_bridge/SysPluginData.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Pivot.h"

REGISTER_COMPONENT(UIHintItemIcon);

namespace {

Ref<Node> MakeLine(const std::string& text, bool isTitle) {
    constexpr float kWidth = 240;
    const Ref<HintLabelItem> line = HintLabelItem::Create(text, kWidth, isTitle);
    line->SetFontSize(20);
    line->Label()->SetLineSpacing(isTitle ? 20 : 10);
    return line->GetNode();
}

}  // namespace

void UIHintItemIcon::SetUp(std::string_view iconTemplate, float halfHeight) {
    m_ItemHintBtn = Find("Btns/ItemHintBtn");
    if (m_ItemHintBtn) ui::Listen(m_ItemHintBtn).click = {this, &UIHintItemIcon::OnClickItemHintBtn};
    const Ref<Node> root = Find("ItemRoot");
    if (!root) return;
    // Scales the half height by the node and its root: 0.5 and 0.8 with a half height of 50 give
    // 20.
    m_ShiftPosValue = GetNode()->LocalScale().x * root->LocalScale().x * halfHeight;
    // A second SetUp measures again but keeps the icon it has.
    if (m_ItemIcon) return;
    m_ItemIcon = AddPart<UIItemIcon>(root, iconTemplate);
    m_ItemIcon->SetUp();
    // Hidden until SetItemID has an item to show.
    m_ItemIcon->SetActive(false);
}

void UIHintItemIcon::SetItemID(int itemID, int itemCount) {
    // An id below 1 means no item and is not looked up. Storing the empty result also keeps a
    // later tap from showing the item before.
    m_ItemData = itemID >= 1 ? SysPluginData::GetItemData(itemID) : Maybe<ItemData>();
    if (!m_ItemData) return SetActive(false);
    if (!m_ItemIcon) return;
    m_ItemIcon->SetItemData(m_ItemData);
    m_ItemIcon->SetCount(itemCount);
    m_ItemIcon->SetActive(true);
    SetActive(true);
}

void UIHintItemIcon::SetParentScrollView(Ref<ui::ScrollView> scrollView) {
    // One relay is enough, so the first scroll view stays and later calls do nothing.
    if (!m_ItemHintBtn || m_DragScrollView || !scrollView) return;
    m_DragScrollView = m_ItemHintBtn->AddComponent<ui::DragRelay>();
    m_DragScrollView->scrollView = scrollView;
}

void UIHintItemIcon::CheckIsCurrShowHint() {
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow)
        PopWindowManager::instance->hintWindow->Close();
}

void UIHintItemIcon::OnClickItemHintBtn() {
    Taps::PlayConfirm();
    // Without an item the tap closes whatever hint is open.
    if (!m_ItemData) return CheckIsCurrShowHint();
    const std::vector lines{
        MakeLine(TableValueFormat::_TableValueFormat_ItemData_Name(m_ItemData->m_ID), true),
        MakeLine(TableValueFormat::_TableValueFormat_ItemData_Description(m_ItemData->m_ID), false)};
    const Ref<HintWindow> window = PopWindowManager::instance->hintWindow;
    window->PopUp(GetNode()->Position() + Vec3::Up() * m_ShiftPosValue, lines, ui::Pivot::Left, true);
}
