/*
 * Fills a hidden menu with one clone of the template row per item and shows it. Open rebuilds the
 * rows, so a change to items appears at the next opening. Close just hides the menu and leaves its
 * rows.
 */
#include "platform/ui/controls/DropDown.h"

#include <utility>

#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

namespace ui {

REGISTER_COMPONENT(DropDown);

void DropDown::OnCreated() {
    GetOrAddComponent<HitBox>();
    Listen(menu).click = {this, &DropDown::Close};
}

void DropDown::OnDisabled() {
    if (menu) Close();
}

void DropDown::Open() {
    for (const Ref<Node>& old : std::exchange(m_Rows, {})) old->DestroyNow();
    for (const std::string& item : items) {
        const Ref<Node> line = m_Rows.emplace_back(AddChild(row->Parent(), row));
        line->SetActive(true);
        line->FindInChildren<Label>()->SetText(item);
        // Captures the text by value, so a later change to items does not alter what this row
        // reports.
        Listen(line).click = {this, [this, item] {
                                  Close();
                                  onChosen(item);
                              }};
    }
    menu->SetActive(true);
    row->FindInParents<Grid>()->Reposition();
    onOpened();
}

}  // namespace ui
