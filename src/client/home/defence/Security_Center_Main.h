#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "client/ui/foundation/UI_Mode.h"
#include "platform/scene/Component.h"

class UI_TitleController;

/// The security centre (scene 1050): the base's defence on three pages, of which one shows at a time. The pages set
/// the window's request mode around their requests; back and close act only in MODE_NORMAL.
class Security_Center_Main : public engine::Component {
public:
    enum PanelPage { Panel_Page_Def_Set, Panel_Page_List_Info, Panel_Page_Policy, Panel_Page_MAX };

    static inline Ref<Security_Center_Main> _Instance;

    void SwitchPage(PanelPage page);
    void OnClick_Button_Back();
    void OnClick_Button_Close() { CloseUI(); }
    void CloseUI();
    /// The defence page and its war poller exist.
    static bool Ready();
    void _Refresh(int64_t, std::span<const int>) {}
    void OnReladShip(int, int) {}
    void OnUpdateShip(int) {}

    PanelPage CurrentPage() const { return _CurrentPage; }

    UI_Mode _UIMode;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void _Init();
    void Init_Panel_Static();

    Ref<UI_TitleController> _Cpn;
    std::array<Ref<Node>, Panel_Page_MAX> _Panel_Page{};
    PanelPage _CurrentPage = Panel_Page_Def_Set;
};
