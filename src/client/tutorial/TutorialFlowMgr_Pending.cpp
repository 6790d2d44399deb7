/*
 * Stands in for the tutorial manager with bodies that only pass their own name to NotBuilt, so no
 * step, section or overlay changes here.
 */
#include "client/tutorial/TutorialFlowMgr.h"
#include "platform/base/NotBuilt.h"

TutorialFlowMgr& TutorialFlowMgr::Instance() {
    // Constructed on the first call; later calls return the same object.
    static TutorialFlowMgr inert;
    return inert;
}

void TutorialFlowMgr::AskServerForTutorial() {
    NotBuilt("TutorialFlowMgr::AskServerForTutorial");
}

bool TutorialFlowMgr::BlocksBackKey() const {
    NotBuilt("TutorialFlowMgr::BlocksBackKey");
    return {};
}

bool TutorialFlowMgr::IsClearTutorialStep1() const {
    NotBuilt("TutorialFlowMgr::IsClearTutorialStep1");
    // Empty braces give false, which callers read as the opening not being finished.
    return {};
}

bool TutorialFlowMgr::HasTriggerTutorial() {
    NotBuilt("TutorialFlowMgr::HasTriggerTutorial");
    return {};
}

void TutorialFlowMgr::LoadTutorialScene(int, bool) {
    NotBuilt("TutorialFlowMgr::LoadTutorialScene");
}

void TutorialFlowMgr::ShowSvActivityWindow() {
    NotBuilt("TutorialFlowMgr::ShowSvActivityWindow");
}

void TutorialFlowMgr::OnBuildingFinished() {
    NotBuilt("TutorialFlowMgr::OnBuildingFinished");
}
