/*
 * Shows a building's power, defence value and condition, and offers links to two other scenes. The
 * headings, the power and the maximum are read once while the window is created; a repeating call
 * then rereads the value and redraws the label, the bar and the state. The window stays almost
 * transparent between creation and start. A short countdown on the fixed step asks once for the
 * tutorial check.
 */
#include "client/home/defence/UI_SV_Crest_Defence.h"

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/hints/HintIconFormat.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/BuildType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_SV_Crest_Defence);

namespace {

constexpr TextId kStateHeading{203020001};
constexpr TextId kPowerHeading{101000028};
constexpr TextId kValueHeading{101000027};
constexpr TextId kWhole{202002001};
constexpr TextId kDamaged{202002002};
constexpr int kTutorialSection = 3;
constexpr float kHiddenAlpha = 0.01f;

// A node without a panel is left as it is.
void SetPanelAlpha(const Ref<Node>& node, float alpha) {
    if (const Ref<ui::Panel> panel = node->GetComponent<ui::Panel>()) panel->SetAlpha(alpha);
}

}  // namespace

void UI_SV_Crest_Defence::OnCreated() {
    _Instance = this;
    _InitSet();
    // Comes after _InitSet and lasts until OnStarted sets 1. The state label gets its text only
    // from Refresh, which starts running then.
    SetPanelAlpha(GetNode(), kHiddenAlpha);
}

void UI_SV_Crest_Defence::_InitSet() {
    const Ref<UI_TitleController> title = Child<UI_TitleController>("Panel_UI/Static/Top04");
    title->RegisterOnBack(nullptr);
    title->RegisterOnClose({this, &UI_SV_Crest_Defence::CloseUI});
    title->SetUp(false);
    SetTextAt(GetNode(), "Panel_UI/UI/UnitInfo/Info_1/State/State_Label/Label", Format::GetTextData(kStateHeading));
    SetTextAt(GetNode(), "Panel_UI/UI/UnitInfo/Info_2/Static/Label/Label_Power", Format::GetTextData(kPowerHeading));
    SetTextAt(GetNode(), "Panel_UI/UI/UnitInfo/Info_2/Static/Label/Label_HP", Format::GetTextData(kValueHeading));
    Label_State = Child<ui::Label>("Panel_UI/UI/UnitInfo/Info_1/State/State_Label/Label_State");
    Label_Power = Child<ui::Label>("Panel_UI/UI/UnitInfo/Info_2/Variable/Value/Label_Power");
    Label_Hp = Child<ui::Label>("Panel_UI/UI/UnitInfo/Info_2/Variable/Value/Label_HP");
    ProgressBar = Child<ui::ProgressBar>("Panel_UI/UI/UnitInfo/Info_2/Variable/ProgressBar");
    // Must be read before the first ShowValue, which prints it and divides by it. Refresh rereads
    // the value but not this maximum.
    MaxHp = SysPluginHome::GetDefenseMaxValue();
    Label_Power->SetText(Format::ValueFormat(SysPluginHome::GetDefensePowerValue()));
    ShowValue(SysPluginHome::GetDefenseValue());
    if (const Maybe<BuildData> building = SysPluginHome::GetBuildDataByType(BuildType::DEFENSE_CENTER))
        title->SetTitleText(Format::GetTextData(building->m_NameID));
    BtnInfo = Child("Panel_UI/UI/UnitInfo/Btn_Info");
    ui::Listen(BtnInfo).click = {this, &UI_SV_Crest_Defence::ClickHint};
    SoundMgr::ButtonSoundPlay(BtnInfo, SoundMgr::ConfirmBtnClick);
    // The centre's two repair windows open from here.
    for (const auto& [path, scene] : {std::pair{"Panel_UI/UI/UnitInfo/Links/Shell", Scene::BaseShell},
                                      std::pair{"Panel_UI/UI/UnitInfo/Links/Repairs", Scene::DefenceCentrePanel}}) {
        // A layout may lack either link; the loop then goes on to the other.
        if (const Ref<Node> link = Find(path)) {
            // The handler captures the scene alone and nothing of this window, so it needs no
            // owner.
            ui::Listen(link).click = Action<Ref<Node>>::Ownerless([scene](Ref<Node>) {
                if (FlowMgr::instance && FlowMgr::instance->CheckScene(scene)) FlowMgr::instance->LoadScene(scene);
            });
        }
    }
}

// A value of 300 with a maximum of 1200 sets the bar to 0.25. The casts matter: integer division
// would give 0 for anything below the maximum.
void UI_SV_Crest_Defence::ShowValue(int value) {
    Label_Hp->SetText(Format::Fill("{0}/{1}", Format::ValueFormat(value), Format::ValueFormat(MaxHp)));
    // An empty defence of no size draws an empty bar.
    ProgressBar->SetValue(MaxHp > 0 ? static_cast<float>(value) / static_cast<float>(MaxHp) : 0);
}

void UI_SV_Crest_Defence::OnStarted() {
    SetPanelAlpha(GetNode(), 1);
    CallRepeating(0, 1, &UI_SV_Crest_Defence::Refresh);
}

void UI_SV_Crest_Defence::Refresh() {
    CurrentHp = SysPluginHome::GetDefenseValue();
    ShowValue(CurrentHp);
    // A full defence counts as whole, and so does a value of 0 with a maximum of 0.
    Label_State->SetText(Format::GetTextData(CurrentHp < MaxHp ? kDamaged : kWhole));
}

// Counts down from 0.2 seconds by one fixed step a call. The call that reaches 0 or less triggers
// the check, and every later one returns at the first line, so it runs once for each window.
void UI_SV_Crest_Defence::OnFixedStep() {
    if (m_CheckTutorialTime <= 0) return;
    m_CheckTutorialTime -= engine::Time::kFixedStep;
    if (m_CheckTutorialTime <= 0) TutorialFlowMgr::Instance().CheckTriggerTutorial(kTutorialSection, false);
}

void UI_SV_Crest_Defence::ClickHint() {
    HintIconFormat::BuildingHint(BuildType::DEFENSE_CENTER, BtnInfo);
}

// Going back to the main scene does not depend on MyHome. The camera and the building menu are put
// back only when MyHome exists.
void UI_SV_Crest_Defence::CloseUI() {
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene();
    if (!MyHome::instance) return;
    if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
    MyHome::instance->CloseBuildingMenu();
}
