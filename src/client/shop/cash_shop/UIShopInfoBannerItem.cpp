#include "client/shop/cash_shop/UIShopInfoBannerItem.h"

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UIShopInfoBannerItem);

namespace {

struct Variant {
    int sellType;
    int picture;
    std::string_view titlePath, textPath;
    TextId title, text;
};

constexpr Variant kVariants[] = {
    {1, 2, "1TitleLabel", "1DescriptionLabel", TextId{210900015}, TextId{210900016}},
    {2, 5, "1TitleLabel", "1DescriptionLabel", TextId{210900017}, TextId{210900018}},
    {3, 1, "3TitleLabel", "3DescriptionLabel", TextId{210900019}, TextId{210900020}},
    {4, 4, "4MainTitleLabel", "4SubTitleLabel", TextId{210900022}, TextId{210900021}},
    {9, 3, "9TitleLabel", "9DescriptionLabel", TextId{210900013}, TextId{210900026}},
};

}  // namespace

void UIShopInfoBannerItem::SetUp(int sellType) {
    m_CurrSellType = sellType;
    InitBanner();
}

void UIShopInfoBannerItem::InitBanner() {
    FindOnce(m_Bg, GetNode(), "Bg");
    for (const Variant& variant : kVariants) {
        if (variant.sellType != m_CurrSellType) continue;
        SetBannerItemBg(variant.picture);
        SetTextAt(GetNode(), variant.titlePath, Format::GetTextData(variant.title));
        SetTextAt(GetNode(), variant.textPath, Format::GetTextData(variant.text));
    }
}

void UIShopInfoBannerItem::SetBannerItemBg(int picture) {
    if (!m_Bg) return;
    if (const Ref<ui::Atlas> atlas = LoadPart<ui::Atlas>(MALL_BANNER_ATLAS_NAME_PATH)) m_Bg->SetAtlas(atlas);
    m_Bg->SetSprite(Format::Fill(MALL_BANNER_SPRITE_NAME_PATH, picture));
}
