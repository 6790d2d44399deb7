/*
 * Shows rows as toggle buttons and returns the picked ids through a callback. ShowWindow clears
 * what the last showing left, keeps the two callbacks, builds the buttons and tweens the panel in.
 * A click reaches OnClickSelect as the id in text form and adds that id to m_SelectDataList or
 * takes it out, and OnEditOK passes the list on. SetUp has to run first, since it finds the fixed
 * buttons and hides the template.
 */
#include "client/tools/map_editor/ui/UIMapSelectDataListWindow.h"

#include <algorithm>

#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/ui/UIEditButtonUnit.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT_AS("UIMapSelectDataListWindow", SV_MapEditor::UIMapSelectDataListWindow);

namespace SV_MapEditor {

void UIMapSelectDataListWindow::SetUp() {
    UIEditorWindowBase::SetUp();
    m_OKButton = Child<ui::Button>("Button/OKButton");
    m_OKButton->onClick += Action<>{this, &UIMapSelectDataListWindow::OnEditOK};
    m_CloseButton = Child<ui::Button>("Button/CloseButton");
    m_CloseButton->onClick += Action<>{this, &UIMapSelectDataListWindow::OnEditClose};
    // The template itself stays hidden; what the user sees are the copies made by AddButtonUnit.
    if (EditButtonUnitClone) EditButtonUnitClone->SetActive(false);
    m_EditButtonUnitMap.clear();
    m_SelectDataList.clear();
}

void UIMapSelectDataListWindow::ShowWindow(const std::vector<int>& dataIdList,
                                           const std::vector<std::string>& contentList, Action<std::vector<int>> onOK,
                                           Action<> onClose) {
    // Old buttons and picks go before the new ones are made, so a pick from an earlier showing
    // cannot reach the new onOK.
    ClearButtonUnitList();
    _OnDataListCallback = std::move(onOK);
    _OnCloseCallback = std::move(onClose);
    CreateButtonUnit(dataIdList, contentList);
    TweenPanel(true);
}

void UIMapSelectDataListWindow::ClearButtonUnitList() {
    for (const auto& [id, button] : m_EditButtonUnitMap) {
        if (button) button->GetNode()->DestroyNow();
    }
    m_EditButtonUnitMap.clear();
    m_SelectDataList.clear();
}

void UIMapSelectDataListWindow::CreateButtonUnit(const std::vector<int>& dataIdList,
                                                 const std::vector<std::string>& contentList) {
    // Stops at the shorter of the two lists: three ids with two captions give two buttons.
    for (size_t i = 0; i < dataIdList.size() && i < contentList.size(); ++i) {
        const Ref<UIEditButtonUnit> button = AddButtonUnit();
        button->GetNode()->SetName(contentList[i]);
        button->Set(contentList[i], std::to_string(dataIdList[i]),
                    Action<std::string>{this, &UIMapSelectDataListWindow::OnClickSelect});
        button->SetSelected(false);
        m_EditButtonUnitMap[dataIdList[i]] = button;
    }
    RefreshScollView();
}

Ref<UIEditButtonUnit> UIMapSelectDataListWindow::AddButtonUnit() {
    const Ref<UIEditButtonUnit> button = AddListItem(EditButtonUnitClone)->GetComponent<UIEditButtonUnit>();
    button->SetUp();
    return button;
}

void UIMapSelectDataListWindow::OnClickSelect(std::string returnValue) {
    const std::optional<int> id = engine::TryParse<int>(returnValue);
    if (!id) return;
    const auto button = m_EditButtonUnitMap.find(*id);
    const auto picked = std::ranges::find(m_SelectDataList, *id);
    // Kept as a bool before the list changes, because push_back and erase can invalidate the
    // iterator and the button is marked afterwards. Clicking 5, 3, 5 leaves {3}.
    const bool pick = picked == m_SelectDataList.end();
    if (pick) {
        m_SelectDataList.push_back(*id);
    } else {
        m_SelectDataList.erase(picked);
    }
    if (button != m_EditButtonUnitMap.end() && button->second) button->second->SetSelected(pick);
}

void UIMapSelectDataListWindow::OnEditOK() {
    if (m_SelectDataList.empty()) return MapEditorMain::ShowMsg("未選取任何目標物");
    if (_OnDataListCallback) _OnDataListCallback(m_SelectDataList);
    TweenPanel(false);
}

void UIMapSelectDataListWindow::OnEditClose() {
    // The picks are not handed over on this path; they stay in m_SelectDataList until the next
    // ShowWindow clears them.
    if (_OnCloseCallback) _OnCloseCallback();
    TweenPanel(false);
}

}  // namespace SV_MapEditor
