/*
 * Gives the methods of the medal exchange window bodies that only pass their own names to
 * NotBuilt. Arguments are left unnamed and unread, so a callback handed to
 * RegisterOnRefreshSkillUpgradeDetailsCallback is not kept, and DetectSelectHeroByID selects
 * nothing.
 */
#include "client/captains/UIHeroMedalExchangeWindow.h"
#include "platform/base/NotBuilt.h"

void UIHeroMedalExchangeWindow::SetUp() {
    NotBuilt("UIHeroMedalExchangeWindow::SetUp");
}

void UIHeroMedalExchangeWindow::OnClose() {
    NotBuilt("UIHeroMedalExchangeWindow::OnClose");
}

void UIHeroMedalExchangeWindow::SetUpHeroMedalExchangeWindow() {
    NotBuilt("UIHeroMedalExchangeWindow::SetUpHeroMedalExchangeWindow");
}

void UIHeroMedalExchangeWindow::DetectSelectHeroByID(int) {
    NotBuilt("UIHeroMedalExchangeWindow::DetectSelectHeroByID");
}

void UIHeroMedalExchangeWindow::RegisterOnRefreshSkillUpgradeDetailsCallback(Action<int>) {
    NotBuilt("UIHeroMedalExchangeWindow::RegisterOnRefreshSkillUpgradeDetailsCallback");
}

void UIHeroMedalExchangeWindow::Show() {
    NotBuilt("UIHeroMedalExchangeWindow::Show");
}
