#pragma once

#include "client/startup/flow/TimeoutManager.h"
#include "platform/scene/Component.h"

class UI_TitleController;

/// The root of the blueprint upgrade scene: its title bar, the tab column and three pages, the list of blueprints, the
/// upgrade page over it and the top-level page.
class Factory_Upgrade_Main : public engine::Component {
public:
    /// What the scene is doing; only the prepared list builds units, and only a scene at rest closes.
    enum class UI_Mode { MODE_PREPARE = 0, MODE_NORMAL = 1, MODE_SEND_REQ = 2, MODE_WAIT_RESP = 3 };

    static inline Ref<Factory_Upgrade_Main> _instance;
    /// The blueprint kind that the scene lists, a `DrawingType::UI_DrawingType`: 1 ships, 2 modules. Set it before
    /// the scene is loaded.
    static inline int _Type = 1;
    /// The chosen tab: 1 level research, 2 class raise.
    int _Function = 1;
    UI_Mode _UIMode = UI_Mode::MODE_PREPARE;

    /// What the pages ask of the live scene; without one, a scene that prepares on the level tab.
    static bool ListsShips();
    static UI_Mode Mode();
    static void SetMode(UI_Mode mode);
    static int Function();
    /// The queue of the scene's kind for level research, and for class raises.
    static int LevelQueue();
    static int ClassQueue();
    /// The veil's waits for the scene's list, laid out as it opens or again after an upgrade, and for its upgrades,
    /// which the list laid out again ends once they are done. They outlive the scene, as its late answers may.
    static TimeoutManager::Waits& Waits();

    /// Shows the upgrade page, or hides it with its working panel, by turns.
    void SwitchPage();
    /// Only at rest.
    void CloseUI();
    void OnClick_Button_Close() { CloseUI(); }
    void OnClick_Button_Back();

private:
    void OnCreated() override;
    void OnStarted() override;

    Ref<Node> _Panel_Page1;
    Ref<Node> _Panel_Page2;
    Ref<Node> _Panel_PageMaxLv;
    int _Page = 0;
    Ref<UI_TitleController> _Cpn;
};
