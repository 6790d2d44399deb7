/*
 * Fills a small pane with a description, an icon and a progress bar. Setup looks the widgets up
 * through InitObj before writing to them, then shows either the item icon with its background or
 * the material icon. SetupProgressBar does no lookup of its own, so it has no effect until InitObj
 * or Setup has found the bar.
 */
#include "client/shop/UI_UseStateGoToUI.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/ui/widgets/Parts.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_UseStateGoToUI);

namespace {

constexpr std::string_view kLost = "Icons/Temp/Lost";
enum SourceType { kStarUpgrade = 0, kSkillUpgrade = 1 };

}  // namespace

void UI_UseStateGoToUI::InitObj() {
    FindOnce(Lbl_FunctionDescription, GetNode(), "MedalLabel");
    FindOnce(Tex_ItemIcon, GetNode(), "MedalIcon/Icon");
    FindOnce(Sp_ItemIconBG, GetNode(), "MedalIcon/Bg");
    FindOnce(ProgressBar, GetNode(), "Progress");
    FindOnce(Tex_ItemMaterial, GetNode(), "MedalIcon/IconMaterial");
}

void UI_UseStateGoToUI::Setup(int aSourceType, std::string PathStr, std::string Description) {
    InitObj();
    SetTextIfPresent(Lbl_FunctionDescription, Description);
    Ref<engine::Texture> texture = ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(PathStr);
    if (!texture) texture = ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(kLost);
    // A source type other than 0 or 1 passes both branches: the description changes, but the
    // pictures keep what they showed before.
    if (aSourceType == kStarUpgrade) {
        ShowIfPresent(Tex_ItemIcon, true);
        ShowIfPresent(Sp_ItemIconBG, true);
        ShowIfPresent(Tex_ItemMaterial, false);
        if (Tex_ItemIcon) Tex_ItemIcon->SetTexture(texture);
    } else if (aSourceType == kSkillUpgrade) {
        ShowIfPresent(Tex_ItemMaterial, true);
        ShowIfPresent(Tex_ItemIcon, false);
        ShowIfPresent(Sp_ItemIconBG, false);
        if (Tex_ItemMaterial) Tex_ItemMaterial->SetTexture(texture);
    }
}

void UI_UseStateGoToUI::SetupProgressBar(float BarValue) {
    // Only the top is capped: 1.4 becomes 1, while a negative value reaches the bar as it is.
    if (ProgressBar) ProgressBar->SetValue(std::min(BarValue, 1.f));
}
