#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

/// The hint bubble of the guild's feature windows: black lines, 600 units wide, beside the tapped button, closed by a
/// tap anywhere.
namespace GuildHint {

void Show(const Ref<Node>& at, const std::vector<std::string>& lines);

}  // namespace GuildHint
