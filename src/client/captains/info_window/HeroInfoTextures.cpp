/*
 * Puts the texture found at an icon path on a picture, and uses one fixed texture when the path is
 * empty or gives nothing.
 */
#include "client/captains/info_window/HeroInfoTextures.h"

#include "client/content/loading/ResourcesLoader.h"
#include "platform/render/Texture.h"
#include "platform/ui/Picture.h"

namespace {
constexpr std::string_view kLostTexture = "Icons/Temp/Lost";
}

void ShowItemTexture(const Ref<ui::Picture>& picture, std::string_view iconPath) {
    if (!picture) return;
    ResourcesLoader& loader = *ResourcesLoader::Instance();
    // An empty path skips the first lookup and goes straight to the fallback below.
    Ref<engine::Texture> texture = iconPath.empty() ? nullptr : loader.GetAssetObject<engine::Texture>(iconPath);
    if (!texture) texture = loader.GetAssetObject<engine::Texture>(kLostTexture);
    picture->SetTexture(texture);
}
