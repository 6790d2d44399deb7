#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

/// A captain's animated figure for the list reveal's special stage. The figure of a drawn captain type is looked up
/// in the content's index by the captain's and the item's numbers; a figure the content lacks shows nothing.
class UI_LotteryCaptainRender : public engine::Component {
public:
    void SetUp();
    /// `row.m_Value1` is the captain type.
    void Show(const ItemData& row);
    void Hide();
    /// The content path of the figure for a captain type and a reward item.
    static std::string FigurePath(int captainType, int itemID);

private:
    Ref<Node> spineRootObj_;
};
