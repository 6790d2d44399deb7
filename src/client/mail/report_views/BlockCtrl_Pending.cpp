/*
 * Registers BlockCtrl as a component; its SetBlock and GetBlock here do no more than call
 * NotBuilt.
 */
#include "client/mail/report_views/BlockCtrl.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BlockCtrl);

void BlockCtrl::SetBlock(Shared<ReportBase>, core_api::MailType) {
    NotBuilt("BlockCtrl::SetBlock");
}

Ref<Node> BlockCtrl::GetBlock(int, int) {
    NotBuilt("BlockCtrl::GetBlock");
    return {};
}
