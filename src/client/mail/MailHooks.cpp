// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/mail/ReportUtil.h"
#include "client/ui/foundation/text/Format.h"

namespace {

[[maybe_unused]] const bool kHooked = [] {
    Format::MailDate() = &ReportUtil::GetDateStr;
    return true;
}();

}  // namespace
