#pragma once

#include "client/core_bridge/records/GuildViews.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"

class ButtonEvent;
class UI_ItemIcon_Old;
namespace ui {
class Button;
class Label;
}  // namespace ui

/// One of the player's reactor cores: its item, the energy it gives and the time until it expires, with the button
/// that puts it into the reactor.
class CoreInfoItem : public InfiniteItem2 {
public:
    struct Data {
        CoreData coreData;
    };

    void SetUp() override;
    void OnClickBtn_();
    float RemainTime() const { return remainTime_; }

private:
    void OnDataChange_(std::any entry, int index);
    void OnFrame() override;

    Ref<UI_ItemIcon_Old> itemIcon_;
    Ref<ui::Label> titleLabel_, energyLabel_, timeLabel_;
    Ref<Node> btnEvent_;
    Ref<ui::Button> useButton_;
    bool isCountDown_ = false;
    uint32_t seqTime_ = 0;
    float remainTime_ = 0;
};
