/*
 * Fills the head of a mail body from its report: picture, two lines of text and time. SetUp writes
 * in layers and the last write wins: first the list description, then the texts that the switch
 * picks for the type, and last the sender and title of backstage and system mails. A report whose
 * class does not match its type keeps the texts of the earlier layers. Release empties the three
 * labels but leaves the picture as it is.
 */
#include "client/mail/report_views/BlockMailBanner.h"

#include "client/mail/ReportUtil.h"
#include "client/mail/reports/BackStageMailInfo.h"
#include "client/mail/reports/DetectReport.h"
#include "client/mail/reports/SystemMailInfo.h"
#include "client/mail/reports/TransportReport.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(BlockMailBanner);

namespace {

using ReportType = core_api::ReportType;

constexpr uint32_t kGuildBuilding = 504;
constexpr uint32_t kNpcBuilding = 505;

/// A "{0}" that is not the first character takes the mail's target.
void FillTarget(const Ref<ui::Label>& label, const SystemMailInfo& mail) {
    if (!label) return;
    const std::string text(label->Text());
    const auto at = text.find("{0}");
    if (at == std::string::npos || at == 0) return;
    label->SetText(Format::Fill(text, mail.GetTargetName()));
}

}  // namespace

void BlockMailBanner::SetUp(ReportType type, const Shared<ReportBase>& report) {
    if (!report) return;
    if (Background) {
        if (const Ref<ui::Atlas> atlas = LoadPart<ui::Atlas>(kBannerAtlas)) Background->SetAtlas(atlas);
        Background->SetSprite("");
        Background->SetSprite(report->GetBannerSpriteName());
    }
    // A fallback that stays for mining reports, for types handled by the default case, and for a
    // scouting report whose cast fails.
    SetTextIfPresent(Description, report->GetListDescription());
    const std::span<const std::string> none;
    switch (type) {
        case ReportType::TRANSPORT:
        case ReportType::GUILD: {
            SetTextIfPresent(Title, report->GetMailDataSerder(none));
            // A transport on the map names its sender in its title; the guild's mail carries its own values.
            const auto* shipped = dynamic_cast<const TransportReport*>(&*report);
            // A named array, because the span passed below only views it and must not outlive it.
            // For a guild mail the element is empty and the call takes no values at all.
            const std::string sender[] = {shipped ? shipped->PlayerName() : std::string()};
            SetTextIfPresent(Description, report->GetMailDataTitle(shipped ? std::span(sender) : none));
            break;
        }
        case ReportType::DETECT: {
            SetTextIfPresent(Title, report->GetMailDataSerder(none));
            const auto* scouting = dynamic_cast<const DetectReport*>(&*report);
            if (!scouting) break;
            const uint32_t row = report->MailDataID();
            // These two rows take two values, the guild's short name and the object's name. Other
            // rows take a single value with both names joined: "[AB]" and "Rex" give "[AB]Rex".
            if (row == kGuildBuilding || row == kNpcBuilding) {
                const std::string args[] = {scouting->GuildShortName(), scouting->ObjectName()};
                SetTextIfPresent(Description, report->GetMailDataTitle(args));
            } else {
                const std::string args[] = {scouting->GuildShortName() + scouting->TargetPlayerName()};
                SetTextIfPresent(Description, report->GetMailDataTitle(args));
            }
            break;
        }
        case ReportType::MINING: SetTextIfPresent(Title, report->GetMailDataSerder(none)); break;
        default: SetTextIfPresent(Title, report->GetListTitle()); break;
    }
    SetTextIfPresent(Time, ReportUtil::GetDateTimeStr3(report->Time()));
    // Runs after the switch because its default case has already written the list title, which the
    // sender must replace.
    if (type == ReportType::BACKSTAGE) {
        if (const auto* backstage = dynamic_cast<const BackStageMailInfo*>(&*report)) {
            SetTextIfPresent(Title, backstage->GetSender());
            SetTextIfPresent(Description, backstage->GetMailTitle());
        }
    }
    if (type == ReportType::SYSTEM) {
        if (const auto* notice = dynamic_cast<const SystemMailInfo*>(&*report)) {
            SetTextIfPresent(Title, notice->GetSender());
            SetTextIfPresent(Description, notice->GetListTitle());
            // Must follow the two writes above, as FillTarget reads the text back from the label.
            FillTarget(Title, *notice);
            FillTarget(Description, *notice);
        }
    }
}

void BlockMailBanner::Release() {
    SetTextIfPresent(Title, "");
    SetTextIfPresent(Description, "");
    SetTextIfPresent(Time, "");
}
