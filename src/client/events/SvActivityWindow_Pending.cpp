/*
 * Each body here passes its own name to NotBuilt and does nothing more with its arguments; the two
 * that return a value end with 0, the id of a closed window, and false.
 */
#include "client/events/SvActivityWindow.h"
#include "platform/base/NotBuilt.h"

void SvActivityWindow::SetUp() {
    NotBuilt("SvActivityWindow::SetUp");
}

void SvActivityWindow::SetPageInfo() {
    NotBuilt("SvActivityWindow::SetPageInfo");
}

void SvActivityWindow::SetPageInfo(int) {
    NotBuilt("SvActivityWindow::SetPageInfo");
}

void SvActivityWindow::RegisterOnCloseUIAction(Action<>) {
    NotBuilt("SvActivityWindow::RegisterOnCloseUIAction");
}

int SvActivityWindow::ActivityID() {
    NotBuilt("SvActivityWindow::ActivityID");
    return 0;
}

bool SvActivityWindow::IsNewDay() {
    NotBuilt("SvActivityWindow::IsNewDay");
    return false;
}
