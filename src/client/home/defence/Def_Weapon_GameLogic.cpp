/*
 * Sends the edited fitting to the core and brings the answer back to the window. The window's mode
 * goes from normal to sending, then to waiting as the answer is handled, and back to normal; a
 * veil covers the same time.
 */
#include "client/home/defence/Def_Weapon_GameLogic.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/home/defence/Def_Weapon_UI.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Def_Weapon_GameLogic);

namespace {

constexpr TextId kFitted{900164};

void SetMode(UI_Mode::ENUM_Mode mode) {
    if (Def_Weapon_UI::_instance) Def_Weapon_UI::_instance->_UIMode._Mode = mode;
}

void BackToNormal() {
    SetMode(UI_Mode::MODE_NORMAL);
}

// The veil over a fitting of modules, which its answer ends, a refusal or a late one included, and no other part's.
TimeoutManager::Waits g_Fitting;

}  // namespace

void Def_Weapon_GameLogic::_SendRequest_Equip(int Ruby) {
    const Ref<Def_Weapon_UI> window = Def_Weapon_UI::_instance;
    // Set before the veil starts, so that a wait that runs out finds its handler.
    if (!window) return;
    // An answer that never comes must not leave the window unable to close.
    g_Fitting.OnRunOut(Action<>(&BackToNormal));
    g_Fitting.Start(true);
    SetMode(UI_Mode::MODE_SEND_REQ);
    std::array<int, Def_Weapon_UI::ModuleSlotMax> modules{};
    // Locked slots hold -1 in the window and are sent as 0, like empty ones.
    for (int i = 0; i < Def_Weapon_UI::ModuleSlotMax; ++i) modules.at(i) = std::max(window->_Edit.at(i), 0);
    // When the call cannot be made no answer will follow, so the answer's handler is run here to
    // lift the veil and free the window.
    if (!SysPluginShip::MountBase(Ruby == 1, modules, CoreCallback<&Def_Weapon_GameLogic::_RespCall_Equip>))
        _RespCall_Equip(GameResult::CONNECTION_LOST);
}

void Def_Weapon_GameLogic::_RespCall_Equip(int result) {
    const Ref<Def_Weapon_UI> window = Def_Weapon_UI::_instance;
    // Before the window check, so the veil also ends when the window has closed meanwhile.
    g_Fitting.End();
    if (!window) return;
    SetMode(UI_Mode::MODE_WAIT_RESP);
    if (result == kResultSuccess) {
        window->_Resp_Equip();
        Msg::Show(kFitted);
    } else {
        SetMode(UI_Mode::MODE_NORMAL);
        Msg::ShowResult(result);
    }
}

void Def_Weapon_GameLogic::GetBaseModule(std::span<int> baseModule) {
    SysPluginShip::GetBaseModule(baseModule);
}
