#pragma once

#include "client/fleet/repair/Factory_Repair.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

namespace ui {
class Button;
class Label;
class Slider;
class Sprite;
}  // namespace ui
class Panel_InfoPage_New;
class SingleLineButton;
class UI_Slider_Count;

/// Scraps broken ships of one stack of the repair window instead of repairing them.
///
/// It lives in the repair window's scene and uses that window's info page; a scrap rebuilds the window.
class Factory_Repair_DestroyShip : public engine::Component {
public:
    void SetUp(Factory_Repair::Row row);
    /// Clamped to the stack's broken ships.
    void SetAmount(int count);
    void SetCount();
    void CalSlider();
    void OnDragSlider(int);
    void OnValueChange(int);
    void SetDragCall(Action<int> action) { OnCallDrag = std::move(action); }
    void DragSilderThumb();
    void UnDragSilderThumb() {}
    void OnClickDestroy();
    void _Show_Info_Window(int infoType, int instanceId);
    void OnClickClose();
    void RespCall(int result);

    int Selected() const { return currSelectedNum; }

private:
    void OnFrame() override;
    void FindParts();
    static Task RebuildRepairWindow();
    /// Takes the stack's row again after a scrap, and counts from the broken ships that are left.
    void Recount();

    Factory_Repair::Row currData;
    bool bForceChangeSliderValue = false;
    int currSelectedNum = 0;
    Ref<ui::Slider> sliderNumSelect;
    Ref<ui::Label> labelNumSelect;
    Ref<ui::Sprite> _SpriteType;
    Ref<ui::Sprite> _SpriteICon;
    Ref<ui::Label> _labelLv;
    Ref<ui::Label> _labelShipName;
    Ref<ui::Label> _labelTon;
    Ref<UI_Slider_Count> _Component;
    Action<int> OnCallDrag;
    Ref<Panel_InfoPage_New> _InfoWindow;
    Ref<SingleLineButton> SingleLineButton_Delete_Confirm;
    Ref<ui::Button> m_ConfirmClick;
};
