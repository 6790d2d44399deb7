#pragma once

#include <optional>
#include <string_view>

#include "offline_core/frame/Result.h"
#include "platform/base/Files.h"

namespace offline {

/// The developers' chat commands ("!res,1,5000", "!upbuild,1,0,10", ...): a word and comma-separated numbers. The
/// core carries them out only while its developer setting is on, as a testers' server does; otherwise they are chat
/// lines like any other.
namespace DeveloperCommands {

bool IsOn();
void SetOn(bool on);
/// The setting at the start: on in a testers' build, one that carries the debug marker among its own files, or in its
/// data folder when it is not an optimised build (which ignores a marker there, since a player can write it); off
/// otherwise.
void SetOnForBuild(const engine::Path& dataFolder);

/// The result of a command the core knows, carried out; none for a text that is no such command.
std::optional<Result> Run(std::string_view message);

}  // namespace DeveloperCommands

}  // namespace offline
