#pragma once

#include <optional>
#include <string_view>

#include "offline_core/frame/Result.h"

namespace offline {

/// The developers' chat commands ("!res,1,5000", "!upbuild,1,0,10", ...): a word and comma-separated numbers. The
/// core carries them out only while its developer setting is on, which it is not unless a test or a developer turns
/// it on; otherwise they are chat lines like any other.
namespace DeveloperCommands {

bool IsOn();
void SetOn(bool on);

/// The result of a command the core knows, carried out; none for a text that is no such command.
std::optional<Result> Run(std::string_view message);

}  // namespace DeveloperCommands

}  // namespace offline
