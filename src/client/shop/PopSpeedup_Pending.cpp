/*
 * Gives members of PopSpeedup bodies that do no work: each passes its own qualified name to
 * NotBuilt and then returns. Where a value is due it is an empty reference, 0 or false. Arguments
 * are dropped, so no page opens and no callback is kept. Members such as ShowNormalSpeedUpPage
 * also have full bodies in PopSpeedup_Pages.cpp and PopSpeedup_Use.cpp; C++ allows one definition
 * in a program, so these bodies and the full ones cannot be linked together.
 */
#include "client/shop/PopSpeedup.h"
#include "platform/base/NotBuilt.h"

// The reference is empty, so a caller has to test it before calling through it.
Ref<PopSpeedup> PopSpeedup::Instance() {
    NotBuilt("PopSpeedup::Instance");
    return {};
}

void PopSpeedup::ShowNormalSpeedUpPage(int, int, bool) {
    NotBuilt("PopSpeedup::ShowNormalSpeedUpPage");
}

void PopSpeedup::ShowResourceUsePage(int, int, bool) {
    NotBuilt("PopSpeedup::ShowResourceUsePage");
}

void PopSpeedup::ShowResourceUsePage(std::vector<int>, std::vector<int>, int, bool) {
    NotBuilt("PopSpeedup::ShowResourceUsePage");
}

void PopSpeedup::ShowAllResourceUsePage(int, bool) {
    NotBuilt("PopSpeedup::ShowAllResourceUsePage");
}

void PopSpeedup::ShowHeroExpUsePage(int, bool) {
    NotBuilt("PopSpeedup::ShowHeroExpUsePage");
}

void PopSpeedup::ShowBuffItemUsePage(const BuffItemData&, bool) {
    NotBuilt("PopSpeedup::ShowBuffItemUsePage");
}

void PopSpeedup::ShowVIPPointUsePage(bool) {
    NotBuilt("PopSpeedup::ShowVIPPointUsePage");
}

void PopSpeedup::ShowHomeHpUsePage(bool) {
    NotBuilt("PopSpeedup::ShowHomeHpUsePage");
}

// The action is neither stored nor run; the same holds for the other callback setters here.
void PopSpeedup::SetItemUsedCallback(Action<>) {
    NotBuilt("PopSpeedup::SetItemUsedCallback");
}

void PopSpeedup::SetGemUsedSpeedUpCallback(Action<>) {
    NotBuilt("PopSpeedup::SetGemUsedSpeedUpCallback");
}

void PopSpeedup::SetFreeCallback(Action<>) {
    NotBuilt("PopSpeedup::SetFreeCallback");
}

void PopSpeedup::SetBackCallback(Action<>) {
    NotBuilt("PopSpeedup::SetBackCallback");
}

void PopSpeedup::SetCloseCallback(Action<>) {
    NotBuilt("PopSpeedup::SetCloseCallback");
}

void PopSpeedup::ClearCallBacks() {
    NotBuilt("PopSpeedup::ClearCallBacks");
}

// Zero also stands for "no store" in ShowResourceUsePage.
int PopSpeedup::GetCurrStoreType() const {
    NotBuilt("PopSpeedup::GetCurrStoreType");
    return 0;
}

int PopSpeedup::GetCurrSequenceType() const {
    NotBuilt("PopSpeedup::GetCurrSequenceType");
    return 0;
}

int PopSpeedup::GetCurrSequenceID() const {
    NotBuilt("PopSpeedup::GetCurrSequenceID");
    return 0;
}

void PopSpeedup::SwitchTitle(int) {
    NotBuilt("PopSpeedup::SwitchTitle");
}

void PopSpeedup::OnClickCloseBtn() {
    NotBuilt("PopSpeedup::OnClickCloseBtn");
}

void PopSpeedup::OnClickBackBtn() {
    NotBuilt("PopSpeedup::OnClickBackBtn");
}

void PopSpeedup::SwitchHomeLighting(bool) {
    NotBuilt("PopSpeedup::SwitchHomeLighting");
}

void PopSpeedup::RefreshPage() {
    NotBuilt("PopSpeedup::RefreshPage");
}

void PopSpeedup::RefreshScrollView() {
    NotBuilt("PopSpeedup::RefreshScrollView");
}

void PopSpeedup::UseItem(int, int) {
    NotBuilt("PopSpeedup::UseItem");
}

void PopSpeedup::BuyAndUse(int, int) {
    NotBuilt("PopSpeedup::BuyAndUse");
}

void PopSpeedup::SequenceSpeedDone() {
    NotBuilt("PopSpeedup::SequenceSpeedDone");
}

// A caller that asks before sending is told that no answer is awaited.
bool PopSpeedup::IsLockedForResp() const {
    NotBuilt("PopSpeedup::IsLockedForResp");
    return false;
}
