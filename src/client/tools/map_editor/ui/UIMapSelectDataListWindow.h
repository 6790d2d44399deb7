#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/tools/map_editor/ui/UIEditorWindowBase.h"
#include "platform/base/Delegate.h"

namespace ui {
class Button;
}

namespace SV_MapEditor {

class UIEditButtonUnit;

/// The editor's pick list of rows by id, for a click that hits several rectangles at once. It hands over the picked
/// ids in the order they were picked.
class UIMapSelectDataListWindow : public UIEditorWindowBase {
public:
    Ref<Node> EditButtonUnitClone;

    void SetUp() override;
    void ShowWindow(const std::vector<int>& dataIdList, const std::vector<std::string>& contentList,
                    Action<std::vector<int>> onOK, Action<> onClose);
    void OnClickSelect(std::string returnValue);
    /// Nothing picked: says so and stays open.
    void OnEditOK();
    void OnEditClose();
    const std::vector<int>& Picked() const { return m_SelectDataList; }

private:
    void ClearButtonUnitList();
    void CreateButtonUnit(const std::vector<int>& dataIdList, const std::vector<std::string>& contentList);
    /// A copy of the button template in the list, set up.
    Ref<UIEditButtonUnit> AddButtonUnit();

    Ref<ui::Button> m_OKButton;
    Ref<ui::Button> m_CloseButton;

    std::map<int, Ref<UIEditButtonUnit>> m_EditButtonUnitMap;
    std::vector<int> m_SelectDataList;
    Action<std::vector<int>> _OnDataListCallback;
    Action<> _OnCloseCallback;

    FIELDS(EditButtonUnitClone);
};

}  // namespace SV_MapEditor
