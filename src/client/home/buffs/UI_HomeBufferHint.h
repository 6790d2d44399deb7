#pragma once

#include <vector>

#include "core_api/records/BuffRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

namespace ui {
class Label;
class ProgressBar;
class Table;
}  // namespace ui
class UI_HomeBufferIcon;

/// The panel under the HUD's buff icons: what each buff does, and how long it lasts.
class UI_HomeBufferHint : public engine::Component {
public:
    void Init();
    /// Shows `m_CurrentBuff`.
    void SetUpData();
    void OnClick_ShowMore();
    void OnClickBg() { SetActive(false); }

    std::vector<BuffInfo> m_CurrentBuff;

private:
    struct BuffRow {
        Ref<Node> node;
        Ref<ui::Label> time;
        Ref<ui::Label> name;
        Ref<ui::ProgressBar> progress;
        Ref<UI_HomeBufferIcon> icon;
    };

    void OnEnabled() override;
    void OnFrame() override;
    void AddRow(int buffId);

    Ref<Node> m_Info;
    Ref<ui::Table> m_InfoTable;
    /// Those beyond the buffs are hidden.
    std::vector<BuffRow> m_Rows;
};
