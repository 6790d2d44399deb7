#pragma once

#include "client/mail/report_views/BlockInfo.h"
#include "client/mail/reports/ReportBase.h"
#include "core_api/enums/MailEnums.h"
#include "platform/base/Shared.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// The head of every body: the mail's picture, who sent it, what it is about and when.
class BlockMailBanner : public BlockInfo {
public:
    static constexpr std::string_view kBannerAtlas = "UI/Mail/UI_Mail_Banner";

    /// `type` chooses which texts of the report the two lines take; with no report nothing changes.
    void SetUp(core_api::ReportType type, const Shared<ReportBase>& report);
    void Release() override;

    Ref<ui::Sprite> Background;
    Ref<ui::Label> Title, Description, Time;
    FIELDS(Background, Title, Description, Time);
};
