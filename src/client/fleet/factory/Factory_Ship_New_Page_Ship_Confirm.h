#pragma once

#include <array>

#include "platform/scene/Component.h"

class SingleLineButton;
namespace ui {
class Grid;
class Label;
class Sprite;
}  // namespace ui

/// The factory's confirm page: the modules chosen on the module page for the picked stack, what the core asks for
/// fitting them, and the order paid with resources or credits. Once the stack carries the new modules the page hands
/// back to the choose page.
class Factory_Ship_New_Page_Ship_Confirm : public engine::Component {
public:
    /// What the page does when it is made; the window runs it itself, since it makes the page hidden.
    void CreationSetUp();
    static inline Ref<Factory_Ship_New_Page_Ship_Confirm> _instance;
    static constexpr int kSlots = 7;
    /// Entries that the fitting's cost may have.
    static constexpr int kCostEntries = 10;

    void _InitPage();
    void _Set();
    void _InitModule();
    void SetResourceCost();
    void RefreshImmediatelyDoneBtn();
    void OnClickAddResource(int resType, int needValue);
    void ClosePopUI() { SetResourceCost(); }
    void _OnClickConfirm();
    void OnCreate_ByGem();
    void ConfirmUse(int result);
    void RespCall(int result);
    void RepeatCheck();

    /// The pairs (module, 1 or 0) that the core prices a fitting by.
    static std::array<int, 2 * kSlots> CostPairs(const std::array<int, kSlots>& modules);

    int currPanelDepth = -1;
    bool resEnough = true;
    int _needCreditCost = 0;
    bool _ModifyByRuby = false;

private:
    void OnCreated() override { CreationSetUp(); }
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Send(bool byCredits);

    Ref<ui::Sprite> _Sprite_ShipType;
    Ref<ui::Label> _Label_ShipLV, _Label_ShipName;
    Ref<Node> _Scrollview;
    Ref<ui::Grid> _Grid;
    Ref<Node> _Object_Clone;
    std::array<Ref<Node>, 4> _Object_Res{};
    std::array<Ref<Node>, kSlots> _Slot_Module{};
    Ref<Node> _NoneCost;
    Ref<SingleLineButton> SingleLineButton_Btn_Res, SingleLineButton_Btn_Ruby;
    /// Fit and Instant are grey while an order waits for its answer.
    bool m_ShownWaiting = false;
};
