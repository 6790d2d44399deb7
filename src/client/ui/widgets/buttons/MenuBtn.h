#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

/// One action of a radial menu.
struct MenuBtnData {
    std::string m_IconName;
    std::string m_BgName;
    Color m_BtnColor = Color::White();
    Action<> m_OnClickEvent;
    /// A row of the sound table, in decimal. Empty or "0" is the ordinary click.
    std::string m_ClickSoundDataID;
};

struct MenuBtnListData {
    std::vector<MenuBtnData> menuBtnDatas;
};

/// A round button of MenuBtnInfo.
class MenuBtn : public engine::Component {
public:
    void SetUp();
    void SetData(const MenuBtnData& menuBtnData);

private:
    void OnClick();

    Ref<ui::Sprite> m_Bg, m_BgFrame, m_Icon;
    Action<> m_EventDelegate;
    std::string m_ClickSoundDataID;
};
