// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/hud/FeatureCalls.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tools/MemoryShower.h"
#include "client/tools/UI_QA_Tool.h"

namespace {

[[maybe_unused]] const bool kHooked = [] {
    FeatureCalls::Hooks().openTestersTool = [] { UI_QA_Tool::Instance().Show(); };
    LinkSystem::Hooks().debugSet = [](LinkSystem& system, bool active) {
        system.GetOrAddComponent<MemoryShower>()->SetEnabled(active);
    };
    return true;
}();

}  // namespace
