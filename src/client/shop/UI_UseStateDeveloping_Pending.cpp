/*
 * Each member here, of both UI_UseStateDeveloping and UI_UseStateDeveloping_Sub, passes its own
 * qualified name to NotBuilt and touches no field. The ones with a result then return a fixed
 * value: 0 for the two times, 1 for the last waiting time and an empty Ref for the progress bar.
 * Parameters stay unnamed because no body reads them.
 */
#include "client/shop/UI_SpeedUpProgressBar.h"
#include "client/shop/UI_UseStateDeveloping.h"
#include "platform/base/NotBuilt.h"

void UI_UseStateDeveloping::Refresh() {
    NotBuilt("UI_UseStateDeveloping::Refresh");
}

void UI_UseStateDeveloping::SetPanelDepth(int) {
    NotBuilt("UI_UseStateDeveloping::SetPanelDepth");
}

void UI_UseStateDeveloping::ShowDeveloping(bool, const std::string&, int, int) {
    NotBuilt("UI_UseStateDeveloping::ShowDeveloping");
}

void UI_UseStateDeveloping::SetPredicValue(float) {
    NotBuilt("UI_UseStateDeveloping::SetPredicValue");
}

void UI_UseStateDeveloping::SetTotalTime(float) {
    NotBuilt("UI_UseStateDeveloping::SetTotalTime");
}

float UI_UseStateDeveloping::GetCurrTotalTime() const {
    NotBuilt("UI_UseStateDeveloping::GetCurrTotalTime");
    // A caller that divides by this total has to test for zero first.
    return 0;
}

float UI_UseStateDeveloping::GetCurrRemainTime() const {
    NotBuilt("UI_UseStateDeveloping::GetCurrRemainTime");
    return 0;
}

void UI_UseStateDeveloping::SetLastWaitingTime(int, int) {
    NotBuilt("UI_UseStateDeveloping::SetLastWaitingTime");
}

int UI_UseStateDeveloping::GetLastWaitingTime() const {
    NotBuilt("UI_UseStateDeveloping::GetLastWaitingTime");
    // This getter answers 1 where the two float getters answer 0, so a test for zero comes out
    // differently here.
    return 1;
}

void UI_UseStateDeveloping::CancelBuild() {
    NotBuilt("UI_UseStateDeveloping::CancelBuild");
}

void UI_UseStateDeveloping::CancelShip() {
    NotBuilt("UI_UseStateDeveloping::CancelShip");
}

void UI_UseStateDeveloping::CancelTech() {
    NotBuilt("UI_UseStateDeveloping::CancelTech");
}

void UI_UseStateDeveloping::CancelShipFix() {
    NotBuilt("UI_UseStateDeveloping::CancelShipFix");
}

void UI_UseStateDeveloping::CancelShipFixProc(int) {
    NotBuilt("UI_UseStateDeveloping::CancelShipFixProc");
}

void UI_UseStateDeveloping::OnCancelTechResearchCallBack(int) {
    NotBuilt("UI_UseStateDeveloping::OnCancelTechResearchCallBack");
}

void UI_UseStateDeveloping_Sub::SetPanelDepth(int) {
    NotBuilt("UI_UseStateDeveloping_Sub::SetPanelDepth");
}

void UI_UseStateDeveloping_Sub::ShowDeveloping(bool, const std::string&, int, int) {
    NotBuilt("UI_UseStateDeveloping_Sub::ShowDeveloping");
}

void UI_UseStateDeveloping_Sub::SetPredicValue(float) {
    NotBuilt("UI_UseStateDeveloping_Sub::SetPredicValue");
}

Ref<UI_SpeedUpProgressBar> UI_UseStateDeveloping_Sub::SpeedUpProgressBar() const {
    NotBuilt("UI_UseStateDeveloping_Sub::SpeedUpProgressBar");
    // An empty Ref, so the caller has to test it before reaching through it.
    return {};
}
