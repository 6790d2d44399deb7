#pragma once

#include <string>
#include <vector>

#include "client/home/services/CommandCenterMgr.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui

/// One bonus of the command centre: its name and total, over a table of its sources that a tap folds away.
class UICommandCenterBuffItem : public engine::Component {
public:
    /// A line of the table of sources.
    struct SubItem {
        explicit SubItem(Ref<Node> go);
        void Update(int nameId, float percent, bool showPercent);
        void SetActive(bool active, bool inUse);

        Ref<Node> Go;
        Ref<ui::Label> Label_Title;
        Ref<ui::Label> Label_Percent;
        bool m_inUse = true;
    };

    /// A value as the overview shows it: up to seven significant digits, and "%" when asked.
    static std::string ValueText(float value, bool showPercent);

    void SetUp(Ref<Node> subItem, Action<> onItemCollapsed);
    void UpdateItems(const CommandCenterMgr::SBuffViewData& data);
    void OnClickCollapse();

    bool IsCollapsed() const { return m_isCollapsed; }
    int SubItemsInUse() const;

private:
    std::vector<SubItem> m_subItemList;
    Ref<ui::Label> Label_Title;
    Ref<ui::Label> Label_Percent;
    Ref<Node> Obj_SubItem;
    Ref<ui::Table> SubTable;
    bool m_isCollapsed = false;
    Action<> m_OnItemCollapsed;
};
