#include "client/home/defence/UI_Home_BuildingDefCenter.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_Home_BuildingDefCenter);

namespace {

constexpr TextId kTitle{178};
constexpr TextId kComingSoon{209700017};
constexpr const char* kInfo = "Old/InfoMain/";
constexpr int kFireResource = 225;
constexpr int kFireAmount = 226;

int Constant(int id) {
    return static_cast<int>(SysPluginData::GetModulusValue(id));
}

}  // namespace

int UI_Home_BuildingDefCenter::StateSprite(float ratio, int fireTimeOut) {
    if (fireTimeOut >= 1) return 3;
    return ratio >= 0.5f ? 1 : 2;
}

void UI_Home_BuildingDefCenter::OnCreated() {
    instance = this;
    GetNode()->GetOrAddComponent<NumberToString>();
}

void UI_Home_BuildingDefCenter::OnStarted() {
    if (SysPlugin::instance)
        SysPlugin::instance->Home->SetResp_CallBack(CoreCallback<&UI_Home_BuildingDefCenter::RespFix>);
    const Ref<UI_TitleController> title = Child<UI_TitleController>("../Top03");
    // Opened from the defence centre's window, its back button and the back key go back to that window.
    const bool overAnotherPage = FlowMgr::instance && FlowMgr::instance->IsOverAnotherPage(Scene::DefenceCentrePanel);
    title->RegisterOnBack(
        overAnotherPage ? Action<>(this, [] { FlowMgr::instance->UnLoadScene(Scene::DefenceCentrePanel); }) : nullptr);
    title->RegisterOnClose({this, &UI_Home_BuildingDefCenter::OnClose});
    title->SetUp(false);
    title->SetTitleText(Format::GetTextData(kTitle));
    ui::Listen(BtnFix->GetNode()).click = {this, &UI_Home_BuildingDefCenter::Fix};
    ui::Listen(BtnFire->GetNode()).click = {this, &UI_Home_BuildingDefCenter::OutFire};
    hpmax = PlayerData::GetDefCenterMaxHp();
    Refresh();
    ui::Listen(Child(std::string(kInfo) + "Fix_Btn/Fix_ByRuby")).click = {this,
                                                                          &UI_Home_BuildingDefCenter::OnClickRuby};
}

int UI_Home_BuildingDefCenter::CoolDown() const {
    return Format::TimeLeft(PlayerData::GetDefCenterFixTimeout());
}

void UI_Home_BuildingDefCenter::Refresh() {
    const std::string info = kInfo;
    const int hp = PlayerData::GetDefCenterHP();
    const float ratio = hpmax > 0 ? static_cast<float>(hp) / static_cast<float>(hpmax) : 0;
    HP->SetValue(ratio);
    SetTextAt(GetNode(), info + "HP/Label_Value",
              Format::ValueToString(hp, true) + "/" + Format::ValueToString(hpmax, true));
    SetTextAt(GetNode(), info + "FireCount/LabelCnt", std::to_string(PlayerData::GetDefCenterFireCount()) + "/3");
    // The force field as it stands, as its own page reads it: the maximum alone read as a full shield.
    SetTextAt(GetNode(), info + "Shield/Label_Value",
              Format::ValueToString(SysPluginHome::Forcefield_GetValue(), true) + "/" +
                  Format::ValueToString(PlayerData::GetDefCenterMaxShield(), true));
    const int shown = StateSprite(HP->Value(), PlayerData::GetDefCenterFireTimeOut());
    for (int sprite = 1; sprite <= 3; ++sprite)
        ShowAt(GetNode(), Format::Fill("{0}State/Sprite_{1}", info, sprite), sprite == shown);
    const std::string left = Format::SecondsFormat_WithString(CoolDown());
    SetTextAt(GetNode(), info + "Fix_Btn/Fix_ByTime/Label_Time1", left);
    SetTextAt(GetNode(), info + "Fix_Btn/Fix_ByTime/Label_Time2", left);
    // The repair by time is grey and takes no tap while it waits or the centre is whole.
    const bool ready = CoolDown() < 1;
    const bool repairable = ready && hp != hpmax;
    SetSpriteAt(GetNode(), info + "Fix_Btn/Fix_ByTime", repairable ? "btn_blue" : "btn_gray");
    if (BtnFix) BtnFix->SetInteractable(repairable);
    // Extinguish is grey and takes no tap while nothing burns.
    const bool burning = Format::TimeLeft(PlayerData::GetDefCenterFireTimeOut()) != 0;
    SetSpriteAt(GetNode(), info + "Fire_Btn", burning ? "btn_red" : "btn_gray");
    if (BtnFire) BtnFire->SetInteractable(burning);
    RefreshPrice();
    if (!ready && !IsCallPending(&UI_Home_BuildingDefCenter::UpdateSeconds))
        CallRepeating(1, 1, &UI_Home_BuildingDefCenter::UpdateSeconds);
    // The durability burns down and recovers by the second while the panel is open, as the page under it shows.
    if (!IsCallPending(&UI_Home_BuildingDefCenter::Refresh)) CallRepeating(1, 1, &UI_Home_BuildingDefCenter::Refresh);
}

void UI_Home_BuildingDefCenter::RefreshPrice() {
    const int resource = Constant(kFireResource);
    const int price = Constant(kFireAmount);
    const std::string label = std::string(kInfo) + "Fire_Btn/Label_Cnt";
    SetTextAt(GetNode(), label, Format::ValueToString(price, true));
    const bool enough = SysPlugin::instance && SysPlugin::instance->Resource->GetResourceValue(resource) >= price;
    SetTextColorAt(GetNode(), label, enough ? Format::GetResTypeColor(resource) : Format::GetResRedColor());
}

void UI_Home_BuildingDefCenter::UpdateSeconds() {
    if (CoolDown() < 1) {
        CancelCall(&UI_Home_BuildingDefCenter::UpdateSeconds);
        return Refresh();
    }
    const std::string left = Format::SecondsFormat_WithString(CoolDown());
    SetTextAt(GetNode(), std::string(kInfo) + "Fix_Btn/Fix_ByTime/Label_Time1", left);
    SetTextAt(GetNode(), std::string(kInfo) + "Fix_Btn/Fix_ByTime/Label_Time2", left);
}

void UI_Home_BuildingDefCenter::Fix() {
    if (PlayerData::GetDefCenterHP() != hpmax && CoolDown() < 1 && SysPlugin::instance)
        SentOrTold(SysPlugin::instance->Home->FixDefenseCenter());
}

// Putting out the fire costs credits: the credit confirmation asks with its price, as every credit spend of the game
// and the base shell's Extinguish do, and with too few it shows what is short and offers the gem store instead.
void UI_Home_BuildingDefCenter::OutFire() {
    if (Format::TimeLeft(PlayerData::GetDefCenterFireTimeOut()) == 0) return;
    CreditConfirmWindow::ShowWindow(Constant(kFireResource), Constant(kFireAmount),
                                    {this, [this](int) { ConfirmOutFire(); }});
}

void UI_Home_BuildingDefCenter::ConfirmOutFire() {
    // The fire may have burnt out while the confirmation was read.
    if (Format::TimeLeft(PlayerData::GetDefCenterFireTimeOut()) == 0) return Refresh();
    SentOrTold(SysPluginHome::PutOutDefenseCenterFire(CoreCallback<&UI_Home_BuildingDefCenter::RespOutFire>));
}

void UI_Home_BuildingDefCenter::RespFix(int result) {
    engine::Log::Debug("RespFix");
    if (result != kResultSuccess) Msg::ShowResult(result);
    if (instance) instance->Refresh();
}

// The answer names no result: a fire that still burns once it has come was not put out, and the player hears so.
void UI_Home_BuildingDefCenter::RespOutFire() {
    engine::Log::Debug("RespOutFire");
    if (Format::TimeLeft(PlayerData::GetDefCenterFireTimeOut()) != 0) Msg::ShowNotDone();
    if (instance) instance->Refresh();
}

void UI_Home_BuildingDefCenter::OnClose() {
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene();
}

void UI_Home_BuildingDefCenter::OnClickRuby() {
    Msg::Show(kComingSoon);
}
