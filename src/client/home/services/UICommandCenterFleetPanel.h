#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui

/// The command centre's fleet page: four figures of the player's forces, and an icon with the count of each ship
/// design, in the factory, in troops or both, chosen by three tabs.
class UICommandCenterFleetPanel : public engine::Component {
public:
    enum class ShipTabType { All = 0, Factory = 1, Troop = 2 };

    struct ShipType {
        int m_DataID = 0;
        int m_Type = 0;
        std::string m_IconName;
        int m_Count = 0;
        int m_Quality = 0;
        int m_LV = 0;
    };

    void SetUp();
    /// Counts everything again, unless area 1 slot 1 has no building.
    void SetData();
    void OnTabValueChanged();
    void RegisterTab(Ref<Node> button, ShipTabType type);
    void SetSelectTab();
    void SelectTab(Ref<Node> tab, bool selected);

    /// The component on the child at `path` (the node's own for an empty path); none for a missing node or child.
    template <class T>
    static Ref<T> GetComponent(const Ref<Node>& node, std::string_view path) {
        if (!node) return nullptr;
        const Ref<Node> child = path.empty() ? node : node->Find(path);
        return child ? child->GetComponent<T>() : nullptr;
    }

    ShipTabType TabType() const { return m_TabType; }
    const std::vector<ShipType>& ShowList() const { return m_ShowList; }
    void SelectTab(ShipTabType type);

private:
    void ShowIcon(const Ref<Node>& item, const ShipType& ship) const;

    Ref<ui::Label> m_LabelTotalStreangth;
    Ref<ui::Label> m_LabelForceStrength;
    Ref<ui::Label> m_LabelMarching;
    Ref<ui::Label> m_LabelMaintenanceShip;
    Ref<ui::Table> m_TableContent;
    Ref<Node> m_ShipItem;
    std::map<ShipTabType, std::map<int, ShipType>> m_ShipTypeDic;
    std::map<ShipTabType, Ref<Node>> mTabs;
    std::vector<ShipType> m_ShowList;
    ShipTabType m_TabType = ShipTabType::All;
    std::vector<Ref<Node>> m_ShipItemList;
};
