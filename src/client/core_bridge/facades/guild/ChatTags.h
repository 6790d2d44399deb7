#pragma once

#include <string>
#include <string_view>

#include "client/core_bridge/TextId.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Maybe.h"

/// The tags that players type into chat lines as plain text: a cell of the map as "(map:x:y)" and a shared battle
/// report as "(btml:id)". Each reader turns the first good tag of its kind into a link and leaves the rest of the line
/// as it was. A tag whose numbers do not fit stays plain text.
namespace ChatTags {

inline constexpr std::string_view kLinkPattern = "[B3FF3B][u]{0}[/u][-]";
inline constexpr std::string_view kBattleReportKeyword = "btml";
inline constexpr TextId kBattleReportTitle{955000081};
/// What follows a report's link.
inline constexpr TextId kBattleReportSuffix{955000082};

/// Makes a link of the first "(map:x:y)" and gives its cell.
Maybe<UserMapInfo> LinkCell(std::string& message);
/// Makes a link of the first "(btml:id)" and gives the id, or 0. Reports are numbered from 1.
int LinkBattleReport(std::string& message);
/// The line that shares a report, which `LinkBattleReport` reads back.
std::string ShareBattleReport(int mailID, std::string_view title);

}  // namespace ChatTags
