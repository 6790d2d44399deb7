#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Picture;
}

/// A ship blueprint's picture for the list reveal's special stage.
class UI_LotteryShipRender : public engine::Component {
public:
    void SetUp();
    /// `row.m_Value1` is the ship.
    void Show(const ItemData& row);
    void Hide();
    /// A picture from the content, or none, with a line in the log, when the content has no such picture.
    static void ShowContentPicture(const Ref<ui::Picture>& picture, const std::string& path);

private:
    Ref<ui::Picture> shipRender_;
};
