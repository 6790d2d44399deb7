#include "client/fleet/troops/UITroopInfoIconHero.h"

#include <array>

#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UITroopInfoIconHero);

namespace {

void ShowOfType(const Ref<ui::Sprite>& sprite, int type, std::array<const char*, 5> names) {
    if (type >= 1 && type <= engine::Count(names)) sprite->SetSprite(names[type - 1]);
}

}  // namespace

void UITroopInfoIconHero::SetUp() {
    m_BgSprite = Child<ui::Sprite>("Bg");
    m_FrameSprite = Child<ui::Sprite>("Frame");
    m_IconTexture = Child<ui::Picture>("Icon");
    ShowIconHeroGrayScale(false);
}

void UITroopInfoIconHero::SetDepth(int depth) {
    StackFrom(depth, {m_BgSprite, m_FrameSprite, m_IconTexture, Find<ui::Widget>("AwakeFrame/FrameQuality4"),
                      Find<ui::Widget>("AwakeFrame/FrameQuality5")});
}

void UITroopInfoIconHero::SetBgSpirte(int bgType) {
    ShowOfType(m_BgSprite, bgType, {"Icon_Bg03", "Icon_Bg01", "Icon_Bg02", "Icon_Bg04", "Icon_Bg05"});
}

void UITroopInfoIconHero::SetFrameSprite(int frameType) {
    ShowOfType(m_FrameSprite, frameType,
               {"Battleplayer_frameBlue", "Battleplayer_frameGreen", "Battleplayer_frameRed", "Battleplayer_frameWhite",
                "Battleplayer_frameYellow"});
}

void UITroopInfoIconHero::SetIcon(std::string_view heroIconName) {
    m_IconTexture->SetTexture(heroIconName.empty()
                                  ? nullptr
                                  : LoadPart<engine::Texture>(engine::Compose(HERO_ICON_TEXTURE_PATH, heroIconName)));
}

void UITroopInfoIconHero::DetectAwakeFrame(bool isShow, int Quality) {
    ShowIfPresent(Find("AwakeFrame/FrameQuality4"), isShow && Quality == 4);
    ShowIfPresent(Find("AwakeFrame/FrameQuality5"), isShow && Quality == 5);
}
