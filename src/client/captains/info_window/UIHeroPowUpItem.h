#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UniversalButton;

/// One place where a captain's item comes from, with a button that goes there.
class UIHeroPowUpItem : public engine::Component {
public:
    void Setup(const SourceData& aSourceData);
    void SetItemData();
    void OnClickGoToUI();

private:
    Ref<UniversalButton> m_BtnGoto;
    Ref<ui::Label> m_Lbl_Title, m_Lbl_Content;
    Ref<ui::Sprite> m_Sp_Icon;
    Maybe<SourceData> m_SourceData;
};
