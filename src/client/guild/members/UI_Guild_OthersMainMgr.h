#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

/// The pages of another guild as an outsider sees them.
class UI_Guild_OthersMainMgr : public engine::Component {
public:
    /// `titleID` is the text of its title.
    void SetUp(int titleID);
    void ShowMainPage(const GuildInfo& guild);
};
