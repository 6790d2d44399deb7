/*
 * Builds the buttons of all four layouts once, in SetUp, and afterwards only switches layouts and
 * refills their buttons.
 */
#include "client/ui/widgets/buttons/MenuBtnInfo.h"

#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(MenuBtnInfo);

void MenuBtnInfo::SetUp() {
    const Ref<Node> prefab = LoadPart(MENU_BTN_PREFAB_PATH);
    int count = 0;
    for (Layout& layout : m_Layouts) {
        // The counter names both the child and its size: layout "3" holds three buttons, under
        // "Btn01" to "Btn03".
        layout = {Child(std::to_string(++count)), {}};
        for (int i = 1; i <= count; ++i) {
            const Ref<Node> place = layout.root->Child(engine::Compose("Btn{0:00}", i));
            layout.buttons.push_back(ui::AddChild(place, prefab)->GetComponent<MenuBtn>());
            layout.buttons.back()->SetUp();
        }
    }
}

void MenuBtnInfo::SetMenuBtnDatas(std::span<const MenuBtnData> menuBtnDataArray) {
    SetActive(true);
    for (const Layout& layout : m_Layouts) {
        // Three entries show the layout of three and hide the others; none or five match no
        // layout, so all four are hidden.
        const bool suits = layout.buttons.size() == menuBtnDataArray.size();
        layout.root->SetActive(suits);
        for (size_t i = 0; suits && i < layout.buttons.size(); ++i) layout.buttons[i]->SetData(menuBtnDataArray[i]);
    }
}
