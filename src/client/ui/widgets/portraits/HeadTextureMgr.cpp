#include "client/ui/widgets/portraits/HeadTextureMgr.h"

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "client/ui/widgets/portraits/UI_HeadTexture.h"

HeadTextureMgr& HeadTextureMgr::Instance() {
    // Never destroyed, as its pictures must not outlive the graphics context.
    static auto& instance = *new HeadTextureMgr;
    return instance;
}

void HeadTextureMgr::GetHeadTextureFromPool(int64_t id, Ref<Node> lordHeadObj) {
    const Ref<UI_HeadTexture> fetcher = lordHeadObj->GetOrAddComponent<UI_HeadTexture>();
    // A reused row no longer waits for the player that it showed before.
    for (auto& [player, waiting] : HeadObjPool)
        std::erase_if(waiting, [&](const Ref<Node>& other) { return !other || other == lordHeadObj; });
    if (HeadDataPool.contains(id)) return ShowOn(lordHeadObj, id);
    HeadObjPool[id].push_back(lordHeadObj);
    fetcher->GetTexture(id);
}

void HeadTextureMgr::AddHeadDataPool(int64_t id, HeadImages::Picture texture) {
    const auto waiting = HeadObjPool.extract(id);
    if (!waiting) return;
    HeadDataPool.try_emplace(id, HeadData{texture, SysPlugin::GetServerTime()});
    for (const Ref<Node>& portrait : waiting.mapped()) ShowOn(portrait, id);
}

HeadImages::Picture HeadTextureMgr::GetTexture(int64_t id) {
    const auto found = HeadDataPool.find(id);
    if (found == HeadDataPool.end()) return nullptr;
    found->second.TimeMark = SysPlugin::GetServerTime();
    return found->second.Texture;
}

void HeadTextureMgr::SetMy(HeadImages::Picture newTexture) {
    const int64_t id = PlayerData::id();
    if (const auto own = HeadDataPool.find(id); own != HeadDataPool.end()) {
        own->second.Texture = newTexture;
        own->second.TimeMark = SysPlugin::GetServerTime();
        return;
    }
    // The player's own picture, just taken by the service, is kept so that the own portraits can show it at once.
    HeadObjPool.try_emplace(id);
    AddHeadDataPool(id, std::move(newTexture));
}

void HeadTextureMgr::ShowOn(const Ref<Node>& portrait, int64_t id) {
    const HeadImages::Picture texture = GetTexture(id);
    if (const Ref<Lord_Head> head = portrait ? portrait->GetComponent<Lord_Head>() : nullptr)
        head->SetHeadTexture(texture);
}
