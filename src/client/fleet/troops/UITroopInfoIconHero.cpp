/*
 * Draws one captain's portrait from child nodes found by name. SetUp has to run before the
 * setters, because they work on the parts it stores and skip a part that is missing. Background
 * and frame go through one shared lookup from a type number to a sprite name, and the name chosen
 * is kept for the getters. SetUp can run again on a portrait in use, which looks the parts up
 * afresh and takes any grey away.
 */
#include "client/fleet/troops/UITroopInfoIconHero.h"

#include <array>

#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UITroopInfoIconHero);

namespace {

/// The name shown for a type, empty for a type that has no sprite, which is then left as it is.
std::string ShowOfType(const Ref<ui::Sprite>& sprite, int type, std::array<const char*, 5> names) {
    // Types count from 1 and the array from 0, so background type 3 gives names[2], "Icon_Bg02",
    // while 0 or 6 gives an empty name. The name is returned even when the sprite is missing.
    if (type < 1 || type > engine::Count(names)) return {};
    if (sprite) sprite->SetSprite(names[type - 1]);
    return names[type - 1];
}

}  // namespace

void UITroopInfoIconHero::SetUp() {
    m_BgSprite = Find<ui::Sprite>("Bg");
    m_FrameSprite = Find<ui::Sprite>("Frame");
    m_IconTexture = Find<ui::Picture>("Icon");
    m_AwakeFrameObj = Find("AwakeFrame");
    m_AwakeFrameQuality4Obj = Find("AwakeFrame/FrameQuality4");
    m_AwakeFrameQuality5Obj = Find("AwakeFrame/FrameQuality5");
    ShowIconHeroGrayScale(false);
}

void UITroopInfoIconHero::SetDepth(int depth) {
    StackFrom(depth, {m_BgSprite, m_FrameSprite, m_IconTexture, Find<ui::Widget>("AwakeFrame/FrameQuality4"),
                      Find<ui::Widget>("AwakeFrame/FrameQuality5")});
}

void UITroopInfoIconHero::SetBgSpirte(int bgType) {
    m_BgName = ShowOfType(m_BgSprite, bgType, {"Icon_Bg03", "Icon_Bg01", "Icon_Bg02", "Icon_Bg04", "Icon_Bg05"});
}

void UITroopInfoIconHero::SetFrameSprite(int frameType) {
    m_FrameName = ShowOfType(m_FrameSprite, frameType,
                             {"Battleplayer_frameBlue", "Battleplayer_frameGreen", "Battleplayer_frameRed",
                              "Battleplayer_frameWhite", "Battleplayer_frameYellow"});
}

std::string UITroopInfoIconHero::IconPath(std::string_view heroIconName) {
    return engine::Compose(HERO_ICON_TEXTURE_PATH, heroIconName);
}

void UITroopInfoIconHero::SetIcon(std::string_view heroIconName) {
    if (!m_IconTexture) return;
    m_IconTexture->SetTexture(heroIconName.empty() ? nullptr : LoadPart<engine::Texture>(IconPath(heroIconName)));
}

void UITroopInfoIconHero::DetectAwakeFrame(bool isShow, int Quality) {
    if (!isShow) {
        ShowIfPresent(m_AwakeFrameQuality4Obj, false);
        ShowIfPresent(m_AwakeFrameQuality5Obj, false);
        ShowIfPresent(m_AwakeFrameObj, true);
        return;
    }
    if (!m_AwakeFrameObj || !m_AwakeFrameQuality4Obj || !m_AwakeFrameQuality5Obj) return;
    // The two frames are children of AwakeFrame, so the parent has to be active for either to be
    // seen. Quality 5 turns on the parent and FrameQuality5 only; quality 3 turns all three off.
    const bool hasFrame = Quality == 4 || Quality == 5;
    m_AwakeFrameQuality4Obj->SetActive(Quality == 4);
    m_AwakeFrameQuality5Obj->SetActive(Quality == 5);
    m_AwakeFrameObj->SetActive(hasFrame);
}
