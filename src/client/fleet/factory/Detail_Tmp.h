#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Grid;
class ScrollView;
}  // namespace ui

/// An empty details panel of the factory: it finds its list and closes, and fills nothing.
class Detail_Tmp : public engine::Component {
public:
    static inline Ref<Detail_Tmp> _instance;

    void _Init();
    void Close();
    /// Shows nothing.
    void _ShowInfo(int type, int instanceID, int tableID, bool withModule, bool withBuff, bool modifing,
                   const std::vector<int>& edit_array);
    /// Always 0; it reads the stack's modules and uses none of them.
    static int GetAverageSeconds(int tableID, int Instance);

    Ref<ui::Grid> _Grid;
    Ref<ui::ScrollView> _ScrollView;
    Ref<Node> _Unit;

private:
    void OnCreated() override { _instance = this; }
};
