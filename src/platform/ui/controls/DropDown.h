#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Control.h"

namespace ui {

/// A button that opens a list of texts to choose from.
class DropDown : public Control {
public:
    std::vector<std::string> items;
    /// Every choice, also of the item that was chosen before.
    Event<std::string> onChosen;
    /// Each opening of the list, once it shows.
    Event<> onOpened;
    /// A hidden branch, shown while the list is open. A tap on it that no row takes closes it.
    Ref<Node> menu;
    /// A hidden widget with a label, in a grid below the menu. It is cloned for each item.
    Ref<Node> row;

    bool IsOpen() const { return menu->IsActive(); }
    void Open();
    void Close() { menu->SetActive(false); }
    void OnClick() override { IsOpen() ? Close() : Open(); }

private:
    void OnCreated() override;
    void OnDisabled() override;

    std::vector<Ref<Node>> m_Rows;

    FIELDS(items, menu, row);
};

}  // namespace ui
