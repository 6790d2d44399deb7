#include "client/ui/widgets/icons/IconNameNumItem.h"

#include <algorithm>

#include "client/core_bridge/SysPluginData.h"
#include "client/ui/foundation/hints/UI_HintBase.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(IconNameNumItem);

void IconNameNumItem::InitObjects() {
    if (_table) return;
    _table = Child<ui::Table>("Table");
    _item = _table->Child<UI_ItemIcon_Old>("ItemIcon");
    _item->SetUp(HintWindowDirection::VERTICAL);
    _resIcon = _table->Child<ui::Sprite>("ResIcon");
    _name = _table->Child<ui::Label>("Name");
    _num = _table->Child<ui::Label>("Num");
}

void IconNameNumItem::SetItemSize(int nWidth, int nHeight, float iconScale, int nameWidth, int nameHeight, int numWidth,
                                  int numHeight) {
    m_Width = nWidth;
    m_Height = nHeight;
    m_IconScale = iconScale;
    m_NameWidth = nameWidth;
    m_NameHeight = nameHeight;
    m_NumWidth = numWidth;
    m_NumHeight = numHeight;
    ResSize();
}

void IconNameNumItem::ResSize() {
    // The icon's unscaled side, and the room that the template leaves at each end of the row.
    constexpr float kIconSide = 96, kMargin = 8;
    const Ref<ui::Widget> row = GetNode()->FindInChildren<ui::Widget>();
    row->SetSize(m_Width, m_Height);
    Child<ui::Sprite>("Bg")->SetSize(m_Width, m_Height);
    // The icon, the name and the amounts start at the row's new left edge, as the template starts them at its own.
    const Vec3 at = _table->GetNode()->LocalPosition();
    _table->GetNode()->SetLocalPosition({row->LocalRect().x + kMargin, at.y, at.z});
    _item->GetNode()->SetLocalScale(m_IconScale);
    _name->SetSize(m_NameWidth, m_NameHeight);
    _num->SetSize(m_NumWidth, m_NumHeight);
    // The remark takes only what the icon, the name, the amount and the gaps between them leave, so that the row's
    // content stays on its background: wider, it pushed the row out past its list's left edge and the icon off the
    // background's edge line.
    const float used = 2 * kMargin + m_IconScale * kIconSide + m_NameWidth + m_NumWidth + 3 * _table->gap.x;
    _table->Child<ui::Label>("NumEx")->SetSize(std::max(0.f, m_Width - used), m_NumExHeight);
}

void IconNameNumItem::InitWithItemData(int nId, int nNum, bool bTouch) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(nId);
    _resIcon->SetActive(false);
    _item->SetActive(static_cast<bool>(item));
    _item->SetItemData(item, 0, m_IconScale, bTouch, item && item->m_ResourceType == ResourceType::GIFT_BOX, true);
    _name->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(nId));
    ArrangeNumLabel(nNum);
}

void IconNameNumItem::InitWithResourceData(int type, int nNum) {
    _resIcon->SetActive(true);
    _resIcon->SetSprite(ResourceType::GetSpriteName(type));
    _item->SetActive(false);
    if (const Maybe<ResTypeData> row = SysPluginData::GetResourceTypeData(type))
        _name->SetText(Format::GetTextData(row->m_NameID));
    ArrangeNumLabel(nNum);
    if (type == ResourceType::STAR || type == ResourceType::CREDIT) _num->SetColor(Format::GetResTypeColor(type));
}

void IconNameNumItem::RePositionTable() {
    if (_table) _table->Reposition();
}
