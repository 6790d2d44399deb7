#include "client/home/defence/UI_SV_ForceShield.h"

#include <utility>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/defence/UI_SV_ForceShield_Hero.h"
#include "client/home/defence/UI_SV_ForceShield_State.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(UI_SV_ForceShield);

namespace {

constexpr int kTutorialSection = 2;
constexpr TextId kCaptainNotSet{955000181}, kNotRepaired{955000182}, kFireNotOut{955000183};

/// A refused request's answer.
void ShowRefusal(int result) {
    Msg::ShowRefusal(Format::Fill("error {0}", result), result);
}

}  // namespace

void UI_SV_ForceShield::OnCreated() {
    _Instance = this;
    SetUp();
}

void UI_SV_ForceShield::SetUp() {
    const Ref<UI_TitleController> title = Child<UI_TitleController>("Panel_UI/Static/Top04");
    title->RegisterOnBack(nullptr);
    title->RegisterOnClose({this, &UI_SV_ForceShield::CloseUI});
    title->SetUp(false);
    const Ref<Node> panel = Child("Panel_UI");
    ForceShield_Hero = panel->GetOrAddComponent<UI_SV_ForceShield_Hero>();
    ForceShield_Hero->SetUp();
    ForceShield_State = panel->GetOrAddComponent<UI_SV_ForceShield_State>();
    ForceShield_State->SetUp();
    if (const Maybe<BuildData> field = SysPluginHome::GetBuildDataByType(BuildType::FORCE_FIELD))
        title->SetTitleText(Format::GetTextData(field->m_NameID));
}

void UI_SV_ForceShield::OnFixedStep() {
    if (m_CheckTutorialTime <= 0) return;
    m_CheckTutorialTime -= engine::Time::kFixedStep;
    if (m_CheckTutorialTime <= 0) TutorialFlowMgr::Instance().CheckTriggerTutorial(kTutorialSection, false);
}

void UI_SV_ForceShield::CloseUI() {
    // Busy with a request, or holding a choice of captains that goes once the one away is answered: the window shows
    // that choice, and it must not go with the window.
    const Ref<UI_TitleController> title = Find<UI_TitleController>("Panel_UI/Static/Top04");
    const Delegate<bool()> busy{this, [this] { return _UIMode._Mode != UI_Mode::MODE_NORMAL || m_AssignQueued; }};
    if (title ? title->StaysOpenWhileBusy(busy) : busy()) return;
    if (MyHome::instance) MyHome::instance->CloseBuildingMenu();
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene();
    if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
}

void UI_SV_ForceShield::Forcefield_SetHero(int idx, int id) {
    if (idx < 0 || idx >= static_cast<int>(Hero.size())) return;
    Hero.at(idx) = id;
    if (Hero[0] == Hero[1]) Hero[1] = 0;
    // A choice made while the last one is away goes once its answer is in: sent now, it could be carried out before
    // the slower one and be undone by it.
    if (m_Assigning) {
        m_AssignQueued = true;
        AssignWaits.Start(true);
    } else {
        SendHeroes();
    }
    ForceShield_Hero->SetHeroData();
}

void UI_SV_ForceShield::SendHeroes() {
    if (SysPluginHome::Forcefield_SetHero(Hero, CoreCallback<&UI_SV_ForceShield::OnRespSetHero>)) {
        m_Assigning = true;
        AssignWaits.Start(true);
    } else {
        Msg::Show(kCaptainNotSet);
    }
}

void UI_SV_ForceShield::Forcefield_Fix() {
    if (SysPluginHome::Forcefield_Fix(CoreCallback<&UI_SV_ForceShield::OnRespFix>)) {
        FixWaits.Start(true);
    } else {
        Msg::Show(kNotRepaired);
    }
}

void UI_SV_ForceShield::Forcefield_OutFire() {
    if (SysPluginHome::Forcefield_Outfire(CoreCallback<&UI_SV_ForceShield::OnRespOutfire>)) {
        OutfireWaits.Start(true);
    } else {
        Msg::Show(kFireNotOut);
    }
}

void UI_SV_ForceShield::OnRespSetHero(int result) {
    AssignWaits.End();
    const Ref<UI_SV_ForceShield> window = _Instance;
    if (!window) return;
    window->m_Assigning = false;
    if (std::exchange(window->m_AssignQueued, false)) {
        // The player has chosen again meanwhile: that choice is the one to keep, whatever this answer says.
        window->SendHeroes();
        window->ForceShield_Hero->SetHeroData();
        return;
    }
    // A refused assignment leaves the captains that the core holds, and the slots show those again.
    if (result != kResultSuccess) ShowRefusal(result);
    int main = 0, second = 0;
    SysPluginHome::Forcefield_GetHero(main, second);
    window->Hero = {main, second};
    window->ForceShield_Hero->SetHeroData();
}

void UI_SV_ForceShield::OnRespFix(int result) {
    FixWaits.EndOne();
    if (result != kResultSuccess) return ShowRefusal(result);
    if (_Instance) _Instance->StateUpdate();
}

void UI_SV_ForceShield::OnRespOutfire(int result) {
    OutfireWaits.EndOne();
    if (result != kResultSuccess) return ShowRefusal(result);
    if (_Instance) _Instance->StateUpdate();
}

void UI_SV_ForceShield::StateUpdate() {
    if (ForceShield_State) ForceShield_State->SetState();
}

Ref<Node> UI_SV_ForceShield::GetTutorialStep102Obj() const {
    return Find("Panel_UI/UI/HeroStage/IconHero/Empty/Hero1/IconEmpty");
}
