#pragma once

#include "client/mail/reports/ReportBase.h"
#include "core_api/enums/MailEnums.h"
#include "platform/scene/Component.h"

/// Lays out the body of a mail or report as a stack of pooled blocks, chosen by its mail and report types.
class BlockCtrl : public engine::Component {
public:
    void SetBlock(Shared<ReportBase> report, core_api::MailType MType);
    /// The `index`th block of that id now shown; none when there is none.
    Ref<Node> GetBlock(int blockId, int index);
};
