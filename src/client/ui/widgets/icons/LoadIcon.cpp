#include "client/ui/widgets/icons/LoadIcon.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/assets/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

using engine::Texture;

namespace {

void ShowOrStandIn(const Ref<ui::Picture>& picture, std::string_view iconName, Ref<Texture> (*load)(std::string_view)) {
    const std::string_view path = iconName.substr(0, iconName.find('.'));
    Ref<Texture> texture = path.empty() ? nullptr : load(path);
    if (!texture) texture = load(LoadIcon::kLostTexture);
    if (texture) picture->SetTexture(texture);
}

}  // namespace

void LoadIcon::LoadTexture(Ref<Node> obj, std::string_view iconName) {
    ShowOrStandIn(obj->Child<ui::Picture>("."), iconName, &LoadPart<Texture>);
}

void LoadIcon::LoadBuiltInTexture(Ref<ui::Picture> picture, std::string_view iconName) {
    ShowOrStandIn(picture, iconName, &engine::LoadBuiltIn<Texture>);
}

void LoadIcon::LoadSprite(Ref<Node> obj, std::string_view iconName) {
    const Ref<ui::Sprite> sprite = obj->Child<ui::Sprite>(".");
    if (!iconName.empty()) return sprite->SetSprite(iconName);
    const Ref<ui::Atlas> atlas = LoadPart<ui::Atlas>("Icons/Temp/Atlases/Lost");
    if (!atlas) return;
    // The atlas goes first, as "LOST" names a sprite in it.
    sprite->SetAtlas(atlas);
    sprite->SetSprite("LOST");
}

// Goes from the captain's row to its type, which holds the portrait; a miss at either step gives
// an empty text.
std::string LoadIcon::GetCmdSpriteNameByDataId(int dataid) {
    const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(dataid);
    const Maybe<CaptainTypeData> type =
        captain ? SysPluginData::GetCaptainTypeData(captain->m_CaptainType) : Maybe<CaptainTypeData>();
    return type ? std::string(type->m_Portrait) : "";
}
