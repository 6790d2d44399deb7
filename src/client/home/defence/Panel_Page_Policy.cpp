/*
 * Lets the player pick one of three defence policies, each a button cloned from a hidden template.
 * The chosen one is not stored here but read from the core's resource values whenever the buttons
 * are drawn. A click puts the window into its sending mode and sends a request; the answer
 * restores the mode, makes the first page read the policy again and returns to it.
 */
#include "client/home/defence/Panel_Page_Policy.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/defence/Panel_Page_Def_Set.h"
#include "client/home/defence/Security_Center_Main.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(Panel_Page_Policy);

namespace {

// Read at policy - 1, so the order must follow the policy numbers.
constexpr TextId kPolicyNames[] = {900812, 900813, 900814};
constexpr TextId kFailed{955000180};

void BackToFirstPage() {
    if (Security_Center_Main::_Instance)
        Security_Center_Main::_Instance->SwitchPage(Security_Center_Main::Panel_Page_Def_Set);
}

void SetWindowMode(UI_Mode::ENUM_Mode mode) {
    if (Security_Center_Main::_Instance) Security_Center_Main::_Instance->_UIMode._Mode = mode;
}

}  // namespace

void Panel_Page_Policy::OnStarted() {
    if (!_Clone_Matrix) _Init();
}

void Panel_Page_Policy::OnEnabled() {
    // Before _Init there is no grid and nothing to draw; _Init calls ShowChosen itself. Later
    // openings pick up a policy changed meanwhile.
    if (_Grid) ShowChosen();
}

void Panel_Page_Policy::ShowChosen() {
    if (!SysPlugin::instance) return;
    const int chosen = SysPlugin::instance->Resource->GetResourceValue(ResourceType::DEF_TROOP_POLICY);
    for (int policy = TROOP_POLICY_1; policy <= TROOP_POLICY_3; ++policy) {
        const Ref<Node> button = Child("Grid/TROOP_POLICY_" + std::to_string(policy));
        if (!button) continue;
        SetSpriteAt(button, "Img", policy == chosen ? "btn_gray" : "btn_blue");
        // The current policy is greyed and cannot be pressed.
        if (const Ref<ui::Button> control = button->GetComponent<ui::Button>())
            control->SetInteractable(policy != chosen);
    }
}

void Panel_Page_Policy::_Init() {
    for (const char* path : {"Static/Title/Button_Close", "Base"})
        ui::Listen(Child(path)).click = Action<Ref<Node>>::Ownerless([](Ref<Node>) { BackToFirstPage(); });
    _Grid = Child<ui::Grid>("Grid");
    _Clone_Matrix = Child("Grid/Button");
    _Clone_Matrix->SetActive(false);
    for (int policy = TROOP_POLICY_1; policy <= TROOP_POLICY_3; ++policy) {
        const Ref<Node> button = _Clone_Matrix->Clone(_Grid->GetNode());
        button->ResetTransform();
        // ShowChosen finds the button by this name.
        button->SetName("TROOP_POLICY_" + std::to_string(policy));
        button->SetActive(true);
        // The number is captured by value, so each button keeps its own.
        ui::Listen(button).click = {this, [this, policy] { _Click_Policy(static_cast<Troop_Policy>(policy)); }};
        SetTextAt(button, "Label", Format::GetTextData(kPolicyNames[policy - 1]));
    }
    _Grid->Reposition();
    ShowChosen();
}

void Panel_Page_Policy::_Click_Policy(Troop_Policy choose) {
    if (!SysPlugin::instance) return;
    // Choosing the current policy again sends nothing.
    if (choose == SysPlugin::instance->Resource->GetResourceValue(ResourceType::DEF_TROOP_POLICY)) return;
    // Set before sending, so that the answer, however soon it comes, finds the mode it has to
    // undo.
    SetWindowMode(UI_Mode::MODE_SEND_REQ);
    // A request that is not sent must not leave the window unable to close.
    if (!SysPluginShip::SetDefTroopPolicy(choose, CoreCallback<&Panel_Page_Policy::_Set_Policy>)) {
        SetWindowMode(UI_Mode::MODE_NORMAL);
        Msg::Show(kFailed);
    }
}

// Runs for failures as well: the mode is restored and the first page shown either way, with a
// message added if the result is not success. If the window has gone, the answer is dropped
// without a message.
void Panel_Page_Policy::_Set_Policy(int result) {
    if (!Security_Center_Main::_Instance) return;
    SetWindowMode(UI_Mode::MODE_NORMAL);
    if (result != kResultSuccess) Msg::ShowResult(result);
    if (Panel_Page_Def_Set::_Instance) Panel_Page_Def_Set::_Instance->_Get_DEF_Policy();
    BackToFirstPage();
}
