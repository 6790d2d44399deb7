#include "client/galaxy/map_events/use/UI_USEMonster_Enter.h"

#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginUSE.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"

namespace {

// The veil over the event's monsters asked for before its window opens, which their list ends, and no other part's.
TimeoutManager::Waits g_InfoAsked;

}  // namespace

REGISTER_COMPONENT(UI_USEMonster_Enter);

void UI_USEMonster_Enter::OnCreated() {
    Bind();
    m_QueryDataFlag = false;
    if (const Ref<ui::Button> button =
            GetComponent<ui::Button>() ? GetComponent<ui::Button>() : Find<ui::Button>("Btn")) {
        button->onClick.Set({this, &UI_USEMonster_Enter::OnClickEnter});
    }
}

void UI_USEMonster_Enter::Bind() {
    FindOnce(icon, GetNode(), "Icon");
    FindOnce(labelWarning, GetNode(), "Warning");
    FindOnce(labelPercent, GetNode(), "Percent");
    FindOnce(progressBar, GetNode(), "Bar");
}

void UI_USEMonster_Enter::ChangeState(bool bHasMonster, int nPercent) {
    Bind();
    ShowIfPresent(labelPercent, !bHasMonster);
    ShowIfPresent(labelWarning, bHasMonster);
    if (bHasMonster) {
        SetTextIfPresent(labelWarning, Format::GetTextData(ID_STR_HASMONSTER));
        if (progressBar) progressBar->SetValue(0);
        return;
    }
    SetTextIfPresent(labelPercent, Format::Percent(nPercent));
    if (progressBar) progressBar->SetValue(static_cast<float>(nPercent) / 100);
}

void UI_USEMonster_Enter::OnClickEnter() {
    SendQueryMsgBeforeOpen();
}

void UI_USEMonster_Enter::SendQueryMsgBeforeOpen() {
    // While the connection is being restored, the sign-in drops the list asked for: the window opens at once on the
    // monsters that the core holds, and their news reach it once signed in.
    if (!UI_USEMonster_Manager::Instance().CheckIfMonsterAppear() || !NewsCanCome()) return OpenUSEUI();
    m_QueryDataFlag = true;
    g_InfoAsked.Start(true);
    SysPluginUSE::SendRequestUSEInfo();
}

void UI_USEMonster_Enter::OpenUSEUI() {
    if (m_QueryDataFlag) {
        g_InfoAsked.End();
        m_QueryDataFlag = false;
    }
    if (FlowMgr::instance) {
        FlowMgr::instance->LoadScene(Scene::MonsterEvent, nullptr, {this, [this](Ref<engine::Scene>) { OnLoaded(); }});
    }
}

void UI_USEMonster_Enter::OnLoaded() {
    OnOpenUSEUIEvent();
}
