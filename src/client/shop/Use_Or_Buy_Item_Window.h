#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui

/// Asks the player to spend one kind of item for an action: the item with the count held and needed, and a row of
/// buttons. With one action it is a use dialog (cancel and use); with several it offers one price button per currency.
/// It sends nothing itself: each button runs the caller's action and closes the window.
class Use_Or_Buy_Item_Window : public engine::Component {
public:
    /// One of the caller's buttons: what it does, its text, and the resource and amount of its price.
    struct EventObject {
        Action<int> call;
        int btn_StrID = 0;
        int param_1 = 0;
        int param_2 = 0;
    };

    /// The window of the loaded scene.
    static inline Ref<Use_Or_Buy_Item_Window> _instance;

    /// Loads the window's scene and fills it.
    static void ShowWindow(int titleID, int Item_Id, int Item_Cnt, std::string label, std::vector<EventObject> event,
                           int startDepth);
    void CloseUI();
    void OnClick_Button_Close() { CloseUI(); }
    void _Click_Event(int eventIDX);
    void _Click_NotEnough(int resType, int cost);
    /// Colours the price labels by whether the player can pay; also the resource-change listener.
    void RefreshBuyResourceBtn();

private:
    void OnCreated() override { _instance = this; }
    void OnStarted() override;
    void OnDestroyed() override;
    void _Init(int titleID, const std::string& label);
    void Set_Item(int Item_Id, int Item_Cnt);
    void Set_Button(std::vector<EventObject> event);
    void SetDepth(int depth);
    Ref<Node> AddButton(int templateIndex, const std::string& name);

    int _TitleID = 0;
    Ref<ui::Label> _Label_Title, _Label, _LabelItemName, _LabelNeedNum;
    Ref<ui::Table> _Table_Button;
    std::vector<Ref<Node>> _Clone_Button;
    Ref<ui::Table> _Table_Item;
    Ref<Node> _Clone_Item;
    Ref<Node> _Camera;
    /// The action of each button, by button index.
    std::vector<Action<int>> _Event_List;
    std::vector<Ref<Node>> eventObjList;
    int starNeedCost = 0;
    int creditNeedCost = 0;
};
