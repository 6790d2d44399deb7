/*
 * Fills one hint row from an item's data: its name, its formatted count and its icon. SetUp has to
 * run first, as it finds the labels and the icon that every setter writes to.
 */
#include "client/ui/foundation/hints/HintItemObject.h"

#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

namespace {

constexpr TextId kTimes{100002004};

}  // namespace

REGISTER_COMPONENT(HintItemObject);

void HintItemObject::SetUp() {
    label_Name_ = Child<ui::Label>("Scale/Label_Name");
    label_Count_ = Child<ui::Label>("Scale/Label_Count");
    m_ItemIcon = Child<UIItemIcon>("Scale/Item/ItemIconSmall");
    m_ItemIcon->SetUp();
}

// Writes the name, the count and the icon together, so a replacement name or icon has to be set
// after this call or it is overwritten. The label colour is left as it is.
void HintItemObject::SetItemData(const ItemData& data, int cnt) {
    label_Name_->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(data.m_ID));
    label_Count_->SetText(Format::Text(kTimes, Format::ValueFormat(cnt)));
    m_ItemIcon->SetItemData(data);
}

void HintItemObject::SetLabelColor(Color color) {
    label_Name_->SetColor(color);
    label_Count_->SetColor(color);
}

void HintItemObject::SetOtherItemIcon(const std::string& ImgName) {
    m_ItemIcon->SetOtherItemIcon(ImgName);
}

void HintItemObject::SetOtherItemName(std::string_view aName) {
    label_Name_->SetText(aName);
}
