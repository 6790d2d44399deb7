#pragma once

#include "platform/scene/Component.h"

struct TroopInfo;
class UI_Format_Select_Page;
class UI_TitleController;

/// A page of the map tools that sends one troop to help defend another player's base. Call SetUp once, then Show.
/// It closes by unloading the tools' scene.
class GalaxyUIPlayerDefence : public engine::Component {
public:
    void SetUp();
    void Show(int64_t targetPlayerID);
    void ClickFormatSelectPageDoneBtn_(const TroopInfo& troop);
    void ClickClose_();

    Ref<UI_TitleController> titleCtrl_;
    Ref<UI_Format_Select_Page> formatSelectPage_;
    int64_t target_player_id_ = 0;

private:
    void Hide_();
};
