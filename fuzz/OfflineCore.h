#pragma once

// The offline core, loaded as the game loads it, with the designer tables of the built content fed in. For harnesses
// of what the core reads.

#include <string>
#include <vector>

namespace fuzz {

/// Opens the core beside the harness and feeds it every table. Traps when either fails.
void LoadCore();

/// Calls the core's test entry `Offline_<name>`; traps when it fails.
void Offline(const std::string& name, const std::vector<std::string>& arguments = {});

/// The text of a built designer table, such as "BuildData".
std::string BuiltTable(const std::string& name);

}  // namespace fuzz
