#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "client/ui/widgets/buttons/MenuBtn.h"
#include "platform/scene/Component.h"

/// The radial menu round a building or a troop. It has a layout for each count of buttons from one to four.
class MenuBtnInfo : public engine::Component {
public:
    static constexpr std::string_view MENU_BTN_PREFAB_PATH = "UI/Common/MenuBtn";

    void SetUp();
    /// Shows the menu; with no entry or more than four it has no buttons.
    void SetMenuBtnDatas(std::span<const MenuBtnData> menuBtnDataArray);

private:
    struct Layout {
        Ref<Node> root;
        std::vector<Ref<MenuBtn>> buttons;
    };

    std::array<Layout, 4> m_Layouts;
};
