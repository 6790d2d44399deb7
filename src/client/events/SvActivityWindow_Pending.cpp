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
