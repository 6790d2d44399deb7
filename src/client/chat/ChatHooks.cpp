// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include <string>

#include "client/chat/UI_ChatMgr.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/HudWindows.h"
#include "client/startup/flow/Scenes.h"

namespace {

[[maybe_unused]] const bool kHooked = [] {
    FeatureCalls::Hooks().openChat = [](int page, const std::string& typed) {
        OpenWindow<UI_ChatMgr>(Scene::Chat, true, [typed, page](Ref<UI_ChatMgr> chat) { chat->ShowPage(typed, page); });
    };
    return true;
}();

}  // namespace
