/*
 * Carries a paid repair or fire-fighting request from button to answer. The button's method checks
 * that there is something to do and opens the credit confirmation; the confirm method sends the
 * request and moves the window's mode from sending to waiting; WaitForAnswer raises the veil; the
 * static answer method ends it and redraws. The mode lives in Def_Shell_UI, so the helpers here
 * tolerate a window that has already closed.
 */
#include "client/home/defence/Def_Shell_GameLogic.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/defence/Def_Shell_UI.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Def_Shell_GameLogic);

namespace {

constexpr TextId kNothingToDo{199000002};
constexpr TextId kCoolingDown{209700021};
constexpr TextId kEnough{102000003};
constexpr TextId kShort{102000005};
// This and kRepairCost are keys for GetModulusValue, which yields the price; they are not prices
// themselves. Def_Shell_UI has its own copies for the prices it displays, so change both together.
constexpr int kFireCost = 226;
constexpr int kRepairCost = 229;
// The veil over a repair or a fire's putting out, which their answer ends, a refusal or a late one included, and no
// other part's. It outlives the window, which may close before the answer comes.
TimeoutManager::Waits g_Asked;

bool InBaseWar() {
    return SysPluginPlayer::GetBaseWarInBattle() == 1;
}

// Null once the window is gone. An answer or a timeout can still arrive then, so callers test it.
UI_Mode* Mode() {
    return Def_Shell_UI::_Instance ? &Def_Shell_UI::_Instance->_UIMode : nullptr;
}

bool IsNormal() {
    return Mode() && Mode()->_Mode == UI_Mode::MODE_NORMAL;
}

void SetMode(UI_Mode::ENUM_Mode mode) {
    if (UI_Mode* held = Mode()) held->_Mode = mode;
}

void BackToNormal() {
    SetMode(UI_Mode::MODE_NORMAL);
}

// The prepare mode lasts only for the drawing, as Refresh ends by setting the normal mode.
void Redraw() {
    SetMode(UI_Mode::MODE_PREPARE);
    if (Def_Shell_UI::_Instance) Def_Shell_UI::_Instance->Refresh();
}

}  // namespace

// The repair's answer is registered once here, while the fire's callback travels with its own
// request.
void Def_Shell_GameLogic::OnStarted() {
    if (!SysPlugin::instance ||
        !SysPlugin::instance->Home->SetResp_CallBack(CoreCallback<&Def_Shell_GameLogic::RespFix>))
        engine::Log::Warning("CallBack(RespFix) is null");
}

// A request that was not sent gets no veil, since no answer would come to end it. If the wait runs
// out, the mode returns to normal so that the buttons work again.
void Def_Shell_GameLogic::WaitForAnswer(bool sent) {
    if (!sent) return;
    g_Asked.OnRunOut(Action<>(&BackToNormal));
    g_Asked.Start(true);
}

void Def_Shell_GameLogic::Fix_ByRuby() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (InBaseWar()) return;
    // _MaxHP must already hold the core's figure, which Def_Shell_UI reads while it is laid out.
    if (PlayerData::GetDefCenterHP() == _MaxHP || !IsNormal()) return Msg::Show(kNothingToDo);
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, static_cast<int>(SysPluginData::GetModulusValue(kRepairCost)),
                                    {this, &Def_Shell_GameLogic::ConfirmFixUse}, kEnough, kShort);
}

// Checks again, because a war may have begun or the centre may have recovered while the
// confirmation was open.
void Def_Shell_GameLogic::ConfirmFixUse(int) {
    if (InBaseWar()) return;
    if (PlayerData::GetDefCenterHP() == _MaxHP) return Msg::Show(kNothingToDo);
    SetMode(UI_Mode::MODE_SEND_REQ);
    const bool sent = SysPlugin::instance && SysPlugin::instance->Home->FixAllDefCenter();
    if (sent) SetMode(UI_Mode::MODE_WAIT_RESP);
    WaitForAnswer(sent);
}

void Def_Shell_GameLogic::OutFire() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (InBaseWar()) return;
    // No time left on the fire means that there is nothing to put out.
    if (Format::TimeLeft(PlayerData::GetDefCenterFireTimeOut()) == 0 || !IsNormal()) return Msg::Show(kNothingToDo);
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, static_cast<int>(SysPluginData::GetModulusValue(kFireCost)),
                                    {this, &Def_Shell_GameLogic::ConfirmOutFireUse}, kEnough, kShort);
}

void Def_Shell_GameLogic::ConfirmOutFireUse(int) {
    SetMode(UI_Mode::MODE_SEND_REQ);
    const bool sent = SysPluginHome::PutOutDefenseCenterFire(CoreCallback<&Def_Shell_GameLogic::RespOutFire>);
    if (sent) SetMode(UI_Mode::MODE_WAIT_RESP);
    WaitForAnswer(sent);
}

// The order decides the message: full hit points come first, then a cooldown with at least one
// second left, then a window that is busy.
void Def_Shell_GameLogic::Fix() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (PlayerData::GetDefCenterHP() == _MaxHP) return Msg::Show(kNothingToDo);
    if (Format::TimeLeft(PlayerData::GetDefCenterFixTimeout()) >= 1) return Msg::Show(kCoolingDown);
    if (!IsNormal()) return Msg::Show(kNothingToDo);
    SetMode(UI_Mode::MODE_SEND_REQ);
}

// The result is not examined: a refusal also lifts the veil and redraws from the core's current
// figures.
void Def_Shell_GameLogic::RespFix(int) {
    engine::Log::Debug("RespFix");
    g_Asked.End();
    Redraw();
}

void Def_Shell_GameLogic::RespOutFire() {
    g_Asked.End();
    Redraw();
}
