#pragma once

#include "platform/scene/Component.h"

/// The stages of one PvE zone and group. It also holds a copy of the troop edit page, and shows the troop stage
/// behind it.
class UI_PVEStage : public engine::Component {
public:
    /// The open window; empty while it is closed.
    static inline Ref<UI_PVEStage> Instance;

    void ShowPage(int zoneID, int groupID);
    void EnableFormat3DTexture(bool enable);
    void Show();
    void Hide();
    /// The troop edit page has saved the PvE troop.
    void OnEditTroopDone();
};
