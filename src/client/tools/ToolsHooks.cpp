// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/startup/system/LinkSystem.h"
#include "client/tools/MemoryShower.h"

namespace {

[[maybe_unused]] const bool kHooked = [] {
    LinkSystem::Hooks().debugSet = [](LinkSystem& system, bool active) {
        system.GetOrAddComponent<MemoryShower>()->SetEnabled(active);
    };
    return true;
}();

}  // namespace
