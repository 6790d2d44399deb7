#pragma once

#include <string_view>

#include "client/ui/foundation/PopWindowManager.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
class Table;
}  // namespace ui
class UITitleBgCtrl;
class UI_UseStateGoToUI;

/// Where the items that improve a captain come from: its medals, for skills, or a star insignia, for stars. It shows
/// the item and lists the matching rows of the item-source table, each with a button that goes there. The close
/// action of an opening runs once, at the next close.
class UIHeroPowUpItemSourceWindow : public engine::Component {
public:
    using SourceType = HeroPowUpSource;
    static constexpr std::string_view kRowPath = "UI/HeroPowUp/HeroPowUpItem";

    void SetUp();
    void Close();
    void SetupGoToObjs(SourceType aSourceType, int aCaptionID, int aTopIconItemID, Action<> aCloseUICallback);
    void UpdateGoToUiUsePageData(SourceType aSourceTypee, int aCaptionID);
    /// The rows shown, for the tests.
    int ShownRows() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<UITitleBgCtrl> m_UITitleBgCtrl;
    Ref<UI_UseStateGoToUI> m_UI_UseStateGoToUI;
    Ref<ui::ProgressBar> m_ProgressBar;
    Ref<ui::Table> m_MedalGoToObjTable;
    Ref<ui::Label> m_Lbl_NoneSource;
    Ref<Node> m_OriginalTableUnit;
    Action<> m_CloseUICallback;
};
