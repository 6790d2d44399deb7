#pragma once

#include "core_api/records/HomeRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// The research window's pane of a home building to upgrade: its name and description.
class UI_Research_HomeBuild_Mod : public engine::Component {
public:
    void SetUp();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetData(const BuildData& data, int /*area*/, int /*slotIndex*/);

private:
    Ref<ui::Sprite> talentBg_;
    Ref<ui::Sprite> talentIcon_;
    Ref<ui::Label> talentName_;
    Ref<ui::Label> talentDescription_;
};
