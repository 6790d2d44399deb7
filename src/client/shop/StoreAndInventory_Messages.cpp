/*
 * Turns the result code of an item use into a pop-up message. Both public functions go through
 * MessageOf, so a code added there at once counts as told by ToldByShieldCheck and gets its window
 * from UseShieldCheck.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/shop/StoreAndInventory.h"
#include "client/ui/foundation/PopWindowManager.h"

namespace {

constexpr TextId kConfirmTitle{100005002}, kOk{100004001};
constexpr TextId kShieldWhileOut{201000017}, kFleetsBusy{699};
constexpr int kShieldRefused = 306, kFleetsNotIdle = 309, kTroopNotIdle = 216;

TextId MessageOf(int result) {
    switch (result) {
        case kShieldRefused: return kShieldWhileOut;
        case kFleetsNotIdle:
        case kTroopNotIdle: return kFleetsBusy;
        // Zero stands for no message, and both callers test for it.
        default: return 0;
    }
}

}  // namespace

bool StoreAndInventory::ToldByShieldCheck(int result) {
    return MessageOf(result) != 0;
}

void StoreAndInventory::UseShieldCheck(int result) {
    const TextId message = MessageOf(result);
    // A message that comes while there is no window manager is dropped.
    if (message == 0 || !PopWindowManager::instance) return;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, SysPlugin::Sys_GetTextData(kConfirmTitle),
                                                {SysPlugin::Sys_GetTextData(message)}, Action<>::Ownerless([] {}),
                                                nullptr, SysPlugin::Sys_GetTextData(kOk));
}
