#pragma once

#include <string>
#include <string_view>

#include "client/core_bridge/Quality.h"
#include "platform/scene/Component.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

/// A captain's portrait: a background by quality, a coloured frame and, once awakened, a second frame.
class UITroopInfoIconHero : public engine::Component {
public:
    /// A captain's quality serves as one.
    enum class BgType { NONE, GREEN, GRAY, BLUE, PURPLE, YELLOW };
    enum class FrameType { NONE, BLUE, GREEN, RED, WHITE, YELLOW };

    static constexpr std::string_view HERO_ICON_TEXTURE_PATH = "UI/IconHero/Head/{0}";
    /// The picture of a captain's head, by the portrait name of its type.
    static std::string IconPath(std::string_view heroIconName);

    /// Also gives it its colours back.
    void SetUp();
    void ShowIconHeroGrayScale(bool isShow) { Child<ui::Widget>(".")->SetGrey(isShow); }
    /// Consecutive depths for the parts that are there.
    void SetDepth(int depth);
    /// These two keep the sprite, and forget its name, for a type that has none.
    void SetBgSpirte(int bgType);
    void SetFrameSprite(int frameType);
    const std::string& GetBgName() const { return m_BgName; }
    const std::string& GetFrameName() const { return m_FrameName; }
    /// A name that has no picture clears it.
    void SetIcon(std::string_view heroIconName);
    void SetIconObjPos(Vec3 pos) { m_IconTexture->GetNode()->SetLocalPosition(pos); }
    void SetIconObjScale(Vec3 scale) { m_IconTexture->GetNode()->SetLocalScale(scale); }
    /// Only the qualities 4 and 5 have such a frame.
    void DetectAwakeFrame(bool isShow, int Quality);

private:
    Ref<ui::Sprite> m_BgSprite, m_FrameSprite;
    Ref<ui::Picture> m_IconTexture;
    std::string m_BgName;
    std::string m_FrameName;
    Ref<Node> m_AwakeFrameObj, m_AwakeFrameQuality4Obj, m_AwakeFrameQuality5Obj;
};
