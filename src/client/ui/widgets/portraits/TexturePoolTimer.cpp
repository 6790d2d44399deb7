/*
 * Adds up frame time and sweeps the picture pool each time 60 seconds have gathered.
 */
#include "client/ui/widgets/portraits/TexturePoolTimer.h"

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/ui/widgets/portraits/HeadTextureMgr.h"

void TexturePoolTimer::OnFrame() {
    constexpr float kSweepSeconds = 60;
    constexpr uint32_t kKeptSeconds = 300;
    _timeCnt += Time::Delta();
    if (_timeCnt < kSweepSeconds) return;
    _timeCnt = 0;
    std::erase_if(HeadTextureMgr::Instance().GetHeadDataPool(), [](const auto& entry) {
        // An entry last used 300 seconds ago stays, one of 301 goes. Portraits showing it keep
        // their own hold.
        return SysPlugin::GetServerTime() - entry.second.TimeMark > kKeptSeconds && entry.first != PlayerData::id();
    });
}
