/*
 * Bodies that pass their own name to NotBuilt and ignore their arguments. CancelResearch also
 * returns false, which tells the caller that nothing was cancelled.
 */
#include "client/research/UI_Tech_Mgr.h"
#include "platform/base/NotBuilt.h"

void UI_Tech_Mgr::SetFrontBuildList(std::vector<int>) {
    NotBuilt("UI_Tech_Mgr::SetFrontBuildList");
}

void UI_Tech_Mgr::SetFrontTechList(std::vector<int>) {
    NotBuilt("UI_Tech_Mgr::SetFrontTechList");
}

void UI_Tech_Mgr::ResearchWindowFree() {
    NotBuilt("UI_Tech_Mgr::ResearchWindowFree");
}

bool UI_Tech_Mgr::CancelResearch(int) {
    NotBuilt("UI_Tech_Mgr::CancelResearch");
    return false;
}
