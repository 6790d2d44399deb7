#pragma once

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/ItemRecords.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui
class UI_ItemIcon_Old;
class WindowFrame;

/// The preview of a gift box: its name and icon, whether it draws at random, and every item it may give. A gift box
/// inside the list opens in this same window.
class GiftBoxWindow : public TweenWindow {
public:
    void SetUp() override;
    /// Takes the window off the stack, then hides it and empties its list.
    void OnClose() override;
    void Show(const ItemData& box);
    void OnCloseBtnClick();
    /// How many icons a row holds: up to six, with the rows as even as they can be (8 icons: two rows of 4).
    static int ColumnsFor(int icons);

private:
    void Fill(const ItemData& box);
    void ClearList();
    void AddIcon(const ItemData& item, int amount);
    void LayOutIcons();
    void OnDragFinished();

    Ref<WindowFrame> _frame;
    Ref<ui::Label> _boxName;
    Ref<ui::Label> _dropLabel;
    Ref<UI_ItemIcon_Old> _mainItem;
    Ref<ui::ScrollView> _scrollView;
    Ref<ui::Table> _table;
    Vec3 _scrollViewLocalPos;
    Vec3 _tableTop;
};
