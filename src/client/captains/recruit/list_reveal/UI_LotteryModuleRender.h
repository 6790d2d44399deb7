#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Picture;
}

/// A module blueprint's picture for the list reveal's special stage.
class UI_LotteryModuleRender : public engine::Component {
public:
    void SetUp();
    /// `row.m_Value1` is the module.
    void Show(const ItemData& row);
    void Hide();

private:
    Ref<ui::Picture> moduleRender_;
};
