#pragma once

#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

/// A row of an item's or a resource's icon, its name, an amount and room for a remark.
class IconNameNumItem : public engine::Component {
public:
    void InitObjects();
    void SetItemSize(int nWidth, int nHeight, float iconScale, int nameWidth, int nameHeight, int numWidth,
                     int numHeight);
    /// The remark gets the width that is left.
    void ResSize();
    void InitWithItemData(int nId, int nNum, bool bTouch);
    void InitWithResourceData(int type, int nNum);
    void RePositionTable();

private:
    void ArrangeNumLabel(int nNum) { _num->SetText(nNum < 1 ? "" : "x " + std::to_string(nNum)); }

    int m_Width = 600, m_Height = 60;
    float m_IconScale = 0.5f;
    int m_NameWidth = 400, m_NameHeight = 50;
    int m_NumWidth = 100, m_NumHeight = 50;
    int m_NumExHeight = 50;
    Ref<UI_ItemIcon_Old> _item;
    Ref<ui::Sprite> _resIcon;
    Ref<ui::Label> _name, _num;
    Ref<ui::Table> _table;
    FIELDS(m_Width, m_Height, m_IconScale, m_NameWidth, m_NameHeight, m_NumWidth, m_NumHeight, m_NumExHeight);
};
