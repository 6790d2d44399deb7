#pragma once

#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// The research window's pane of a space base to build: its name with its level, and its description.
class UI_Research_BuildSpace_Mod : public engine::Component {
public:
    void SetUp();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetData(const ObjectData& data);

private:
    Ref<ui::Sprite> spaceIcon_;
    Ref<ui::Label> spaceName_;
    Ref<ui::Label> spaceDescription_;
};
