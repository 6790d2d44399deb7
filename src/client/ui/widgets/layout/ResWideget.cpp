/*
 * Lays the parts out from left to right, while a running extent keeps the width used and the
 * greatest height, and fits the hit box to the result. Each run starts from an empty extent and
 * sets sizes and places outright, so repeated runs do not add up.
 */
#include "client/ui/widgets/layout/ResWideget.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(ResWideget);

void ResWideget::InitObjects() {
    Vec2 extent;
    const auto append = [&](ui::Widget& part, Vec2 size, float raise) {
        part.SetSize(size);
        // The pivot's share of the size is added to the part's lower left corner: at x 100, a part
        // 40 wide with a pivot fraction of 0.5 stands at 120.
        part.GetNode()->SetLocalPosition(Vec3(Vec2(extent.x, raise) + size * ui::PivotFraction(part.Pivot())));
        extent = {extent.x + size.x + m_distance, std::max(extent.y, size.y)};
    };
    const auto appendIcon = [&](const char* path, bool shown, Ref<ui::Atlas> atlas, const std::string& name, Vec2 size,
                                float raise) {
        const Ref<ui::Sprite> icon = Child(path)->FindInChildren<ui::Sprite>(true);
        icon->SetActive(shown);
        // A hidden icon leaves the extent alone, so it takes up neither width nor gap.
        if (!shown) return;
        icon->SetAtlas(atlas);
        icon->SetSprite(name);
        append(*icon, size, raise);
    };

    appendIcon("LeftIcon", m_bExitLeft, m_LeftAtlas, m_LeftSpriteName, Vec2(m_LeftWidth, m_LeftHeight), m_LeftPosY);
    const Ref<ui::Label> label = Child("Label")->FindInChildren<ui::Label>(true);
    label->SetFontSize(m_FontSize);
    label->SetColor(m_FontColor);
    append(*label, Vec2(m_LabelWidth, m_LabelHeight), 0);
    appendIcon("RightIcon", m_bExitRight, m_RightAtlas, m_RightSpriteName, Vec2(m_RightWidth, m_RightHeight), 0);

    const Ref<ui::HitBox> box = GetNode()->FindInChildren<ui::HitBox>(true);
    box->SetSize(extent);
    box->SetCenter(extent / 2);
}
