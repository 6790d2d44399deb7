#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// One event of the exchange house: its name, when it starts or ends, and its currency's icon. The house registers
/// what a tap does and what choosing the row does; `setIfChoose` then gives every row its chosen or normal look.
class EventItemScr : public engine::Component {
public:
    void Init(int eventId, std::string_view nameStr, std::string_view timeStr, bool state, std::string iconName1,
              std::string iconName2);
    void RegisterOnClick(Action<int> click) { _click = std::move(click); }
    void RegisterCallBack(Action<int> callBack) { _callBack = std::move(callBack); }
    void setIfChoose(int eventId);
    /// Whether it is the store chosen, which wears the chosen orange.
    bool IsChosen() const { return m_Chosen; }

    int EventId = 0;
    bool State = false;

private:
    void OnCreated() override;
    void _onClick();

    Ref<ui::Sprite> BgSpr;
    Ref<ui::Sprite> IconSpr;
    Ref<ui::Label> NameText;
    Ref<ui::Label> TimeText;
    /// Where the template puts the name, above the time.
    Vec3 m_NamePlace;
    std::string IconName1;
    std::string IconName2;
    Action<int> _click;
    Action<int> _callBack;
    bool m_Chosen = false;
};
