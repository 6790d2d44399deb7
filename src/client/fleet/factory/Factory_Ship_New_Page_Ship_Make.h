#pragma once

#include <array>

#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class SingleLineButton;
class UI_Slider_Count;
namespace ui {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace ui

/// The factory's make page: more ships of the design picked on the choose page, how many, what they cost against
/// the stock, the build time, and the order paid with resources or credits.
class Factory_Ship_New_Page_Ship_Make : public engine::Component {
public:
    /// What the page does when it is made; the window runs it itself, since it makes the page hidden.
    void CreationSetUp();
    static inline Ref<Factory_Ship_New_Page_Ship_Make> _instance;

    void _InitPage();
    /// Fills the page for the picked design.
    void _Set();
    void SetSliderMax();
    void OnCreate_ByRes();
    void OnCreate_ByGem();
    void ConfirmUse(int result);
    void RespCall(int result);
    void OnClickAddResource(int resType, int needValue);
    void ClosePopUI() { SetResourceCost(); }
    void OnDragSlider(int) { CalSlider(); }
    void OnValueChange(int) { CalSlider(); }
    void CalSlider();
    void SetResourceCost();
    void UpdateImmediatelyDoneBtn();

    bool _CreateByRuby = false;
    int needCreditCost = 0;
    int _Count = 1;
    int _CountMax = 5;
    bool resEnough = true;

private:
    void OnCreated() override { CreationSetUp(); }
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Task DelayProc();
    int Count() const;

    Ref<ui::Sprite> _Sprite_ShipType;
    Ref<ui::Label> _Label_ShipLV, _Label_ShipName, _Label_OwnCount;
    Ref<ui::Grid> _Grid;
    Ref<Node> _Object_Clone;
    std::array<Ref<Node>, 4> _Object_Res{};
    Ref<SingleLineButton> SingleLineButton_Btn_Ruby, SingleLineButton_Btn_Res;
    Ref<ui::Button> _Button_Sub_Count, _Button_Add_Count;
    Ref<ui::Label> _Label_Count;
    Ref<UI_Slider_Count> _Component;
    /// Build and Instant are grey while an order waits for its answer.
    bool m_ShownWaiting = false;
};
