/*
 * Passes start-up's texts and progress on to the labels and the bar; only the step is looked up,
 * by its text id.
 */
#include "client/startup/login/LoginView.h"

#include "client/core_bridge/SysPlugin.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(LoginView);

void LoginView::SetStep(TextId step) {
    m_Step->SetText(SysPlugin::GetLocalTextData(step));
    // Clears the detail of the step before, so set a detail after its step.
    SetDetail({});
}

void LoginView::SetDetail(const std::string& detail) {
    m_Detail->SetText(detail);
}

void LoginView::SetProgress(float progress) {
    m_Bar->SetValue(progress);
}

void LoginView::SetVersion(const std::string& version) {
    m_Version->SetText(version);
}
