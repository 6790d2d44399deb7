/*
 * Opens a window, in a scene of its own, that offers one item to use or several ways to pay for
 * it. ShowWindow loads the scene and then runs _Init, Set_Item, Set_Button and SetDepth in that
 * order, since _Init finds the tables and templates the others clone from. A tap goes to
 * _Click_Event, which runs the stored action, or to _Click_NotEnough when the player was short as
 * the buttons were built. While the window lives, resource changes recolour the prices through
 * RefreshBuyResourceBtn.
 */
#include "client/shop/Use_Or_Buy_Item_Window.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(Use_Or_Buy_Item_Window);

namespace {

constexpr TextId kCancel{100004002}, kOwned{900948}, kOfNeeded{100002003}, kNotEnough{900102};
constexpr TextId kSpend{102000003}, kShortBy{102000005};
constexpr std::string_view kFramePath = "Window/WindowFrame";
// Indexes into _Clone_Button, which follow the order of the first two children of the button
// table. Only the price template is used with an icon and a cost.
constexpr int kPlainButton = 0, kPriceButton = 1;
constexpr int kTemplates = 2;
// The item reads at the size of its name beside it.
constexpr float kIconScale = 0.8f;

}  // namespace

void Use_Or_Buy_Item_Window::ShowWindow(int titleID, int Item_Id, int Item_Cnt, std::string label,
                                        std::vector<EventObject> event, int startDepth) {
    if (!FlowMgr::instance) return;
    // The arguments are captured by value, because the scene may be ready only after ShowWindow
    // has returned.
    FlowMgr::instance->LoadScene(
        Scene::UseOrBuyItem, nullptr, Action<Ref<engine::Scene>>::Ownerless([=](Ref<engine::Scene> scene) {
            Ref<Use_Or_Buy_Item_Window> window;
            for (const Ref<Node>& root : scene->Roots()) {
                if ((window = root->GetComponent<Use_Or_Buy_Item_Window>())) break;
            }
            // Without the window component nothing in the scene could close it, so it is unloaded
            // at once.
            if (!window) return FlowMgr::instance->UnLoadScene(Scene::UseOrBuyItem);
            window->_Init(titleID, label);
            window->Set_Item(Item_Id, Item_Cnt);
            window->Set_Button(event);
            // Comes after the item row and the buttons are cloned, so that their panels are in the
            // tree when it is sorted.
            window->SetDepth(startDepth);
            const Ref<engine::Camera> hudCamera =
                MainUIMgr::instance ? MainUIMgr::instance->GetMainUICamera() : nullptr;
            // The window's own camera is on only when there is no active HUD camera to draw it.
            if (window->_Camera) window->_Camera->SetActive(!hudCamera || !hudCamera->GetNode()->IsActiveInHierarchy());
        }));
}

void Use_Or_Buy_Item_Window::OnStarted() {
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &Use_Or_Buy_Item_Window::RefreshBuyResourceBtn});
}

void Use_Or_Buy_Item_Window::OnDestroyed() {
    // Takes the same object and method as in OnStarted. An entry left behind would let a later
    // resource change call a destroyed window.
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &Use_Or_Buy_Item_Window::RefreshBuyResourceBtn});
    if (_instance == this) _instance = nullptr;
}

void Use_Or_Buy_Item_Window::_Init(int titleID, const std::string& label) {
    const Ref<Node> frame = Child(kFramePath);
    ui::Listen(frame->Child("CloseButton")).click = {this, &Use_Or_Buy_Item_Window::OnClick_Button_Close};
    // The back key closes it as the close button does.
    UIManager::Instance().AddUI(GetNode(), {this, &Use_Or_Buy_Item_Window::OnClick_Button_Close});
    // The labels and tables below are used without a null test, so the scene must hold them under
    // these names.
    FindOnce(_Label_Title, frame, "TitleLabel");
    FindOnce(_Label, frame, "DescriptionLabel");
    _Label_Title->SetText(SysPlugin::Sys_GetTextData(titleID));
    _TitleID = titleID;
    _Label->SetText(label);
    FindOnce(_Table_Button, frame, "Table_Button");
    FindOnce(_Table_Item, frame, "Table_Item");
    // Taken once, while the first children are still the templates. They stay in the table,
    // switched off, and each later button is a clone.
    if (_Clone_Button.empty()) {
        for (int i = 0; i < kTemplates; ++i) {
            _Clone_Button.push_back(_Table_Button->GetNode()->ChildAt(i));
            _Clone_Button.back()->SetActive(false);
        }
    }
    if (!_Clone_Item) {
        _Clone_Item = _Table_Item->GetNode()->ChildAt(0);
        _Clone_Item->SetActive(false);
    }
    FindOnce(_Camera, GetNode(), "Camera");
    FindOnce(_LabelItemName, frame, "LabelItemName");
    FindOnce(_LabelNeedNum, frame, "LabelNum");
    _Event_List.clear();
}

void Use_Or_Buy_Item_Window::Set_Item(int Item_Id, int Item_Cnt) {
    const Ref<Node> table = _Table_Item->GetNode();
    for (const Ref<Node>& row : table->Children()) {
        // Clears the rows of an earlier call, known by their "unit" name, and spares the template.
        // They go at once, so that Reposition does not lay them out.
        if (row != _Clone_Item && row->Name().find("unit") != std::string::npos) row->DestroyNow();
    }
    const Ref<Node> row = _Clone_Item->Clone(table);
    row->SetName(engine::Concat("unit_", Item_Id));
    row->SetActive(true);
    const Ref<UI_ItemIcon_Old> icon = row->FindInChildren<UI_ItemIcon_Old>(true);
    const Maybe<ItemData> item = SysPluginData::GetItemData(Item_Id);
    // For an unknown item, or a row without an icon, the row still appears, but the name and count
    // labels keep their old text.
    if (icon && item) {
        const int owned = SysPluginResource::Instance()->GetResourceValue(Item_Id);
        icon->SetUp(HintWindowDirection::HORIZONTAL_1);
        icon->SetItemData(item, 0, kIconScale, false, false, true);
        _LabelItemName->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(Item_Id));
        // The held amount turns red only when short: 3 of 5 is red, 5 of 5 is plain.
        const std::string held = owned < Item_Cnt ? Format::Fill("[FF4545FF]{0}[-]", owned) : std::to_string(owned);
        _LabelNeedNum->SetText(
            Format::Fill("{0} {1}", Format::GetTextData(kOwned), Format::Text(kOfNeeded, held, Item_Cnt)));
    }
    _Table_Item->Reposition();
}

// The template is inactive and so is its clone, which is why it has to be switched on here. The
// name matters too: Set_Button finds old buttons by the "event" in it.
Ref<Node> Use_Or_Buy_Item_Window::AddButton(int templateIndex, const std::string& name) {
    const Ref<Node> button = _Clone_Button.at(templateIndex)->Clone(_Table_Button->GetNode());
    button->SetName(name);
    button->SetActive(true);
    return button;
}

// One event gives a cancel and a use button, with no price. Any other number gives one price
// button for each event, and an empty list gives none.
void Use_Or_Buy_Item_Window::Set_Button(std::vector<EventObject> event) {
    const Ref<Node> table = _Table_Button->GetNode();
    for (const Ref<Node>& button : table->Children()) {
        if (button != _Clone_Button.at(0) && button != _Clone_Button.at(1) &&
            button->Name().find("event") != std::string::npos) {
            button->DestroyNow();
        }
    }
    _Event_List.clear();
    eventObjList.clear();
    if (event.size() == 1) {
        const Ref<Node> cancel = AddButton(kPlainButton, "event_0");
        cancel->Child<ui::Label>("Label")->SetText(Format::GetTextData(kCancel));
        cancel->GetComponent<ui::Sprite>()->SetSprite("btn_red_s");
        ui::Listen(cancel).click = {this, &Use_Or_Buy_Item_Window::CloseUI};
        _Event_List.push_back(event.front().call);
        const Ref<Node> use = AddButton(kPlainButton, "event_1");
        use->GetComponent<ui::Sprite>()->SetSprite("btn_green");
        use->Child<ui::Label>("Label")->SetText(Format::GetTextData(event.front().btn_StrID));
        // The index is the place in _Event_List, not the number in the node's name: this button is
        // event_1 but runs entry 0, as cancel has no entry.
        ui::Listen(use).click = {this, [this] { _Click_Event(0); }};
        eventObjList.push_back(use);
    } else {
        const Ref<SysPluginResource> resources = SysPluginResource::Instance();
        for (int i = 0; i < static_cast<int>(event.size()); ++i) {
            const EventObject& entry = event.at(i);
            // Stored even when the player can't pay, so that button i and entry i stay in step: if
            // entry 0 is too dear, the second button still runs entry 1.
            _Event_List.push_back(entry.call);
            const Ref<Node> button = AddButton(kPriceButton, engine::Concat("event_", i));
            button->Child<ui::Label>("Label")->SetText(Format::GetTextData(entry.btn_StrID));
            button->Child<ui::Sprite>("Res/Icon")->SetSprite(ResourceType::GetSpriteName(entry.param_1));
            button->Child<ui::Label>("Res/Label")->SetText(Format::ValueFormat(entry.param_2));
            eventObjList.push_back(button);
            const int owned = resources->GetResourceValue(entry.param_1);
            const Ref<ui::Sprite> face = button->GetComponent<ui::Sprite>();
            if (entry.param_1 == ResourceType::CREDIT) {
                // RefreshBuyResourceBtn reads the cost back from here. One cost is kept per
                // currency, so the list should have at most one entry in credits and one in stars.
                creditNeedCost = entry.param_2;
                // Green even when credits are short, because that tap still leads on to
                // CreditConfirmWindow. Short stars only bring a message, so that button turns
                // gray.
                face->SetSprite("btn_green");
            } else if (entry.param_1 == ResourceType::STAR) {
                starNeedCost = entry.param_2;
                face->SetSprite(owned < entry.param_2 ? "btn_gray" : "btn_green");
            }
            // Has to follow the push to eventObjList and the stored cost, or the new button's
            // price would not be coloured.
            RefreshBuyResourceBtn();
            // Whether the player could pay is decided as the buttons are built, not on each tap.
            if (owned < entry.param_2) {
                // Type and cost are copied into the handler, since the event list is gone by the
                // time of the tap.
                ui::Listen(button).click = {
                    this, [this, type = entry.param_1, cost = entry.param_2] { _Click_NotEnough(type, cost); }};
            } else {
                ui::Listen(button).click = {this, [this, i] { _Click_Event(i); }};
            }
        }
    }
    _Table_Button->Reposition();
}

// Runs from Set_Button and at each resource change. It recolours the prices only; button faces and
// tap actions stay as they were built.
void Use_Or_Buy_Item_Window::RefreshBuyResourceBtn() {
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    const int credits = resources->GetResourceValue(ResourceType::CREDIT);
    const int stars = resources->GetResourceValue(ResourceType::STAR);
    const std::string creditSprite = ResourceType::GetSpriteName(ResourceType::CREDIT);
    const std::string starSprite = ResourceType::GetSpriteName(ResourceType::STAR);
    for (const Ref<Node>& button : eventObjList) {
        if (!button) continue;
        // The use of a held card is a plain button, with no price to colour.
        const Ref<ui::Sprite> icon = engine::FindOptional<ui::Sprite>(button, "Res/Icon");
        const Ref<ui::Label> price = engine::FindOptional<ui::Label>(button, "Res/Label");
        if (!icon || !price) continue;
        int owned = 0, cost = 0, type = 0;
        // The currency is recognised by the icon's sprite, as the button holds no type. Credits
        // and stars therefore need different sprite names.
        if (icon->SpriteName() == creditSprite) {
            owned = credits, cost = creditNeedCost, type = ResourceType::CREDIT;
        } else if (icon->SpriteName() == starSprite) {
            owned = stars, cost = starNeedCost, type = ResourceType::STAR;
        } else {
            // Prices in other resources keep the colour of the template.
            continue;
        }
        // Red means strictly too little: owning 100 at a cost of 100 shows the normal colour.
        price->SetColor(owned < cost ? Format::GetResRedColor() : Format::GetResTypeColor(type));
    }
}

void Use_Or_Buy_Item_Window::SetDepth(int depth) {
    Format::SortPanelsByDepth(GetNode(), depth);
}

void Use_Or_Buy_Item_Window::_Click_Event(int eventIDX) {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    // A bad index or an empty action is passed over, and the tap then simply closes the window.
    if (eventIDX >= 0 && eventIDX < static_cast<int>(_Event_List.size()) && _Event_List.at(eventIDX)) {
        _Event_List.at(eventIDX)(0);
    }
    // Closing comes last, because the action that just ran is held in this window's own list.
    CloseUI();
}

void Use_Or_Buy_Item_Window::_Click_NotEnough(int resType, int cost) {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    // Returns before CloseUI, so the window stays open and the player can pick another way to pay.
    if (resType != ResourceType::CREDIT) return Msg::Show(kNotEnough);
    // The callback is empty: the answer has no effect here, and the event's own action is not run
    // afterwards.
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, cost, Action<int>::Ownerless([](int) {}), kSpend, kShortBy);
    CloseUI();
}

void Use_Or_Buy_Item_Window::CloseUI() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    // Unloading the scene takes this window with it, so callers do this as their last step.
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::UseOrBuyItem);
}
