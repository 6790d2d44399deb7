/*
 * Defines SetUp and OnClose as calls to NotBuilt with their names.
 */
#include "client/research/BuffDetailInfoWindow.h"
#include "platform/base/NotBuilt.h"

void BuffDetailInfoWindow::SetUp() {
    NotBuilt("BuffDetailInfoWindow::SetUp");
}

void BuffDetailInfoWindow::OnClose() {
    NotBuilt("BuffDetailInfoWindow::OnClose");
}
