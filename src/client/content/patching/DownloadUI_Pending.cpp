/*
 * Defines three DownloadUI methods that do nothing but call NotBuilt() with their own names.
 */
#include "client/content/patching/DownloadUI.h"
#include "platform/base/NotBuilt.h"

void DownloadUI::SetUp() {
    NotBuilt("DownloadUI::SetUp");
}

void DownloadUI::RegisterOnDownloadFinished(Action<>) {
    NotBuilt("DownloadUI::RegisterOnDownloadFinished");
}

void DownloadUI::DownloadFrontWork() {
    NotBuilt("DownloadUI::DownloadFrontWork");
}
