/*
 * Fills an item's icon from its record and the record of its resource type. SetUp finds the parts
 * and must run first; SetItemData then chooses between a framed item and a bare resource, and sets
 * colours, picture, count width and value from that. The count is separate and stays hidden until
 * SetCount. Touches go through one hit box, which a click action or a scroll view switches on.
 */
#include "client/ui/widgets/icons/UIItemIcon.h"

#include <cmath>
#include <cstdint>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scrolling/DragRelay.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

/// What a resource type adds to its items' icons.
enum IconInfo { kNothing = 0, kBuffValue = 1, kDuration = 2, kBareResource = 4 };

// Added to the grade to reach the large icon's frames: grade 3 uses Frame_Item03 when small and
// Frame_Item08 when large.
constexpr int kLargeFrameShift = 5;
/// How far a bare resource's count, with no frame to keep inside, may reach past each side of the icon: less than
/// half the gap between icons in a row.
constexpr float kBareCountReach = 4;

}  // namespace

REGISTER_COMPONENT(UIItemIcon);

void UIItemIcon::SetUp() {
    m_BgSprite = Child<ui::Sprite>("BgSprite");
    // A decoration behind the icon and a selection mark are for the layouts that draw them.
    m_BgDecoSprite = engine::FindOptional<ui::Sprite>(GetNode(), "BgDecoSprite");
    m_IconTexture = Child<ui::Picture>("IconTexture");
    m_InfoBgSprite = Child<ui::Sprite>("InfoBgSprite");
    m_FrameSprite = Child<ui::Sprite>("FrameSprite");
    m_SelectedSprite = engine::FindOptional<ui::Sprite>(GetNode(), "SelectedSprite");
    m_InfoLabel = Child<ui::Label>("InfoLabel");
    m_CountLabel = Child<ui::Label>("CountLabel");
    m_CountLabel->SetActive(false);
    // The layout's own width is kept because SetItemData widens the label for a bare resource and
    // needs this value to bring it back.
    m_FramedCountWidth = m_CountLabel->Width();
    SetIsSelected(false);
    // The lambda looks up m_ClickEvent at the moment of the click, so SetClickEvent can replace
    // the action without registering again.
    GetComponent<ButtonEvent>()->RegisterOnClickBtn({this, [this] { m_ClickEvent(); }});
    m_Collider = GetComponent<ui::HitBox>();
    // The flag outlives a repeated SetUp, so an icon that already had an action or a list stays
    // touchable.
    m_Collider->SetEnabled(m_IsColliderEnable);
}

void UIItemIcon::SetItemData(const Maybe<ItemData>& item) {
    if (!item) return Debuger::LogError("ItemData is null.");
    // Stored before the picture is loaded, because LoadItemIcon names this item when it logs a
    // failure.
    m_ItemData = item;
    // A resource type without a record falls back to a default-built one, so the item is still
    // drawn.
    const ResTypeData type = SysPluginData::GetResourceTypeData(item->m_ResourceType).Or({});
    const bool bare = type.m_IconInfo == kBareResource;
    for (const Ref<ui::Sprite>& part : {m_BgSprite, m_BgDecoSprite, m_FrameSprite}) {
        if (part) part->SetActive(!bare);
    }
    SetBgColor(*item);
    SetFrameColor(*item);
    SetOtherItemIcon(bare ? type.m_IconName1.str() : item->m_IconName.str());
    // A count of five figures and a separator, as "11.000", reads whole under a bare resource at its size.
    m_CountLabel->SetWidth(m_FramedCountWidth);
    m_CountLabel->SetPivot(bare ? ui::Pivot::Center : ui::Pivot::Right);
    // The width was put back to the framed one above, so a reused icon does not keep the wide
    // label. For an icon 80 wide, a bare count gets 80 + 2 * 4 = 88.
    if (bare) m_CountLabel->SetWidth(GetComponent<ui::Widget>()->Width() + 2 * kBareCountReach);
    ShowInfo(*item, type.m_IconInfo);
}

void UIItemIcon::ShowInfo(const ItemData& item, int iconInfo) {
    const bool shown = iconInfo != kNothing && iconInfo != kBareResource;
    m_InfoBgSprite->SetActive(shown);
    m_InfoLabel->SetActive(shown);
    if (iconInfo == kDuration) m_InfoLabel->SetText(Format::CovertSpeedUpValue(item));
    if (iconInfo != kBuffValue) return;
    // For this kind m_Value1 is a buff's id. The buff's own value is shown, rounded, so 2.5 reads
    // as 3; without such a buff the raw m_Value1 is shown instead.
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(item.m_Value1);
    const double value = buff ? std::round(buff->m_ResultTypeValue1) : item.m_Value1;
    m_InfoLabel->SetText(Format::LongValueFormat(engine::ToInt<std::int64_t>(value)));
}

void UIItemIcon::SetBgColor(const ItemData& item) {
    m_BgSprite->SetColor(Format::GetItemQualityFrameColor(item.m_ResourceGrade));
}

void UIItemIcon::SetFrameColor(const ItemData& item) {
    // Grades below 1 share the first frame: grade 0 gives Frame_Item01 when small and Frame_Item06
    // when large.
    const int frame = std::max(1, item.m_ResourceGrade) + (m_Large ? kLargeFrameShift : 0);
    m_FrameSprite->SetSprite(fmt::format("Frame_Item{:02}", frame));
}

void UIItemIcon::SetCount(int count) {
    // A negative count is kept as it is, so GetItemCount returns it although the label is blank.
    m_ItemCount = count;
    m_CountLabel->SetActive(true);
    m_CountLabel->SetText(count < 0 ? "" : Format::ValueFormat(count));
}

void UIItemIcon::SetOtherItemIcon(const std::string& imgName) {
    m_IconTexture->SetTexture(LoadItemIcon(imgName));
}

Ref<engine::Texture> UIItemIcon::LoadItemIcon(const std::string& iconName) const {
    const Ref<ResourcesLoader> loader = ResourcesLoader::Instance();
    if (const auto texture = loader->GetAssetObject<engine::Texture>("Icons/Item/" + iconName)) return texture;
    Debuger::LogError(m_ItemData ? fmt::format("Item ID : {} | Icon Name : {} | can't load texture.", m_ItemData->m_ID,
                                               m_ItemData->m_IconName.str())
                                 : "m_ItemData is null.");
    return loader->GetAssetObject<engine::Texture>("Icons/Temp/Lost");
}

void UIItemIcon::SetClickEvent(Action<> onClick) {
    m_ClickEvent = std::move(onClick);
    m_Collider->SetEnabled(m_IsColliderEnable = true);
}

void UIItemIcon::SetDragScrollView(Ref<ui::ScrollView> scrollView) {
    // A null view is ignored and does not detach an earlier one. A second view replaces the first
    // on the same relay.
    if (!scrollView) return;
    GetOrAddComponent<ui::DragRelay>()->scrollView = scrollView;
    m_Collider->SetEnabled(m_IsColliderEnable = true);
}

void UIItemIcon::SetIsSelected(bool selected) {
    // Remembered even when the layout has no selection mark, so IsSelected works for those icons
    // too.
    m_IsSelected = selected;
    if (m_SelectedSprite) m_SelectedSprite->SetActive(selected);
}
