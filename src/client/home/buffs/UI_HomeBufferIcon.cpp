/*
 * Builds buff icons from a shared template and picks their sprite by buff id. Create copies the
 * template, then runs Init before SetBuffID, because SetBuffID draws into the sprite that Init
 * finds. The id is kept so that CheckPermanent can look the buff's record up again later.
 */
#include "client/home/buffs/UI_HomeBufferIcon.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/home/buffs/BuffMgr.h"
#include "client/home/buffs/UI_HomeBufferIcon.h"
#include "core_api/records/BuffRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UI_HomeBufferIcon);

namespace {

constexpr std::string_view kBuffAtlas = "UI/Buffer/UI_Buffer";

}  // namespace

Ref<UI_HomeBufferIcon> UI_HomeBufferIcon::Create(Ref<Node> parent, int buffId) {
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(BuffMgr::BUFF_PREFAB_PATH);
    if (!source) return nullptr;
    const auto icon = ui::AddChild(parent, source)->GetComponent<UI_HomeBufferIcon>();
    icon->Init();
    icon->SetBuffID(buffId);
    return icon;
}

void UI_HomeBufferIcon::Init() {
    m_Img = Child<ui::Sprite>("Icon");
    m_BuffID = 0;
}

void UI_HomeBufferIcon::SetBuffID(int ID) {
    m_BuffID = ID;
    // An id without a record changes `m_BuffID` but leaves the former picture in place.
    if (const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(ID)) SetImg(row->m_IconName);
}

void UI_HomeBufferIcon::ShowBuffSprite(const Ref<ui::Sprite>& sprite, std::string_view name) {
    const Ref<ui::Atlas> atlas = ResourcesLoader::Instance()->GetAssetObject<ui::Atlas>(kBuffAtlas);
    if (!atlas) return;
    // The atlas is set before the name, which picks a sprite out of it.
    sprite->SetAtlas(atlas);
    sprite->SetSprite(name);
}

void UI_HomeBufferIcon::SetImg(std::string_view _spriteName) {
    ShowBuffSprite(m_Img, _spriteName);
}

void UI_HomeBufferIcon::SetNormalBuff() {
    m_Img->SetActive(false);
}

bool UI_HomeBufferIcon::CheckPermanent() const {
    const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(m_BuffID);
    // An id without a record counts as not permanent.
    return row && row->m_ContinueType == 0;
}
