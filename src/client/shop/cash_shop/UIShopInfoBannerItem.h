#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Sprite;
}  // namespace ui

/// The picture, title and line of text at the head of a cash-shop page; one template for each kind of page shares
/// this component, which fills the labels of its own kind.
class UIShopInfoBannerItem : public engine::Component {
public:
    static constexpr std::string_view MALL_BANNER_ATLAS_NAME_PATH = "UI/Mall/Mall_BannerAd";
    static constexpr std::string_view MALL_BANNER_SPRITE_NAME_PATH = "Img_Mall_Ad{0:00}";

    void SetUp(int sellType);
    void InitBanner();
    void SetBannerItemBg(int picture);

    int m_CurrSellType = 0;

private:
    Ref<ui::Sprite> m_Bg;
};
