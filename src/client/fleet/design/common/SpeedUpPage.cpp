#include "client/fleet/design/common/SpeedUpPage.h"

#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SpeedUpPage);
REGISTER_COMPONENT(SpeedUpStep);

void SpeedUpPage::OnStarted() {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->ShowResourceUseWindow(0, {this, &SpeedUpPage::OnShown});
}

void SpeedUpPage::OnShown() {
    m_PopUp = PopSpeedup::Instance();
    if (!m_PopUp) return;
    m_PopUp->SetCloseCallback({this, &SpeedUpPage::CloseFrame});
    m_PopUp->SetBackCallback({this, &SpeedUpPage::CloseFrame});
    // The frame would cover the pop-up; it waits hidden until the pop-up goes.
    if (const Ref<Node> frame = GetNode()->Parent()) frame->SetActive(false);
}

void SpeedUpPage::CloseFrame() {
    m_PopUp = nullptr;
    // The page sits in the frame, which goes with it.
    if (const Ref<Node> frame = GetNode()->Parent()) frame->Destroy();
}

void SpeedUpStep::OnStarted() {
    CommonPopUpBG::ShowPopPage(CommonPopUpBG::SpeenUp, GetNode());
}
