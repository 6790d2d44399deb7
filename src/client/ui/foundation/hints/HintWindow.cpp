#include "client/ui/foundation/hints/HintWindow.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintController.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(HintWindow);

void HintWindow::SetUp() {
    TweenWindow::SetUp();
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(HINT_PATH);
    m_HintCtrl = ui::AddChild(GetNode(), source)->GetComponent<HintController>();
    m_HintCtrl->RegisterOnClickBg({this, &HintWindow::Close});
    m_HintCtrl->SetUp();
    Close();
}

void HintWindow::OnClose() {
    TweenWindow::OnClose();
    Close();
}

void HintWindow::PopUp(Vec3 centerPos, const std::vector<Ref<Node>>& itemObjs, ui::Pivot pivot, bool colliderFull) {
    RaiseOverEverything();
    SetActive(true);
    // The back key closes the hint alone: over a window it is the stack's top, over the bare base a light pop-up,
    // which keeps the base's touches. Hidden, it drops off either.
    UIManager& stack = UIManager::Instance();
    // It tells of what it points at: a window that opens over that takes it away.
    stack.AddPassing(GetNode());
    if (stack.Count() > 0)
        stack.AddUI(GetNode(), {this, &HintWindow::Close});
    else
        stack.AddLightPopUp(GetNode(), {this, &HintWindow::Close});
    m_HintCtrl->SetContainerCellAlignment(pivot);
    m_HintCtrl->GetNode()->SetPosition(centerPos);
    ClearItem();
    for (const Ref<Node>& item : itemObjs) AddItem(item);
    if (colliderFull) m_HintCtrl->FullSizeCollider();
    StopAllTasks();
    Start(RefreshLayout());
}

void HintWindow::RaiseOverEverything() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow) return;
    for (const Ref<ui::Panel>& panel : ui::Panel::All()) {
        if (LinkSystem::instance->IsMsgPanel(panel)) continue;
        flow->SetCurrMaxDepth(std::max(flow->GetCurrMaxDepth(), panel->Depth()));
    }
    FlowMgr::RefreshDepth(GetNode());
}

Task HintWindow::RefreshLayout() {
    m_HintCtrl->ResetAlphaWidget();
    for (const auto step : {&HintController::RefreshContainerTable, &HintController::RefreshContainerBg,
                            &HintController::RefreshLayout, &HintController::PlayTweener}) {
        co_await Wait::Frame();
        ((*m_HintCtrl).*step)();
    }
}

void HintWindow::AddItem(Ref<Node> item) {
    m_HintCtrl->AddItem(item);
}

void HintWindow::ClearItem() {
    m_HintCtrl->ClearItem();
}
