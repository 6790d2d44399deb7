#include "client/ui/widgets/icons/IconNameNumItem.h"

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
    constexpr float kIconWidth = 120;
    GetNode()->FindInChildren<ui::Widget>()->SetSize(m_Width, m_Height);
    Child<ui::Sprite>("Bg")->SetSize(m_Width, m_Height);
    _item->GetNode()->SetLocalScale(m_IconScale);
    _name->SetSize(m_NameWidth, m_NameHeight);
    _num->SetSize(m_NumWidth, m_NumHeight);
    _table->Child<ui::Label>("NumEx")->SetSize(
        m_Width - m_NameWidth - m_NumWidth - std::trunc(m_IconScale * kIconWidth), m_NumExHeight);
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
