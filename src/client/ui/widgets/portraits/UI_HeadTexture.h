#pragma once

#include "platform/scene/Component.h"

/// Fetches one player's picture for HeadTextureMgr, once its portrait is shown.
class UI_HeadTexture : public engine::Component {
public:
    void GetTexture(int64_t id);
    Task GetTextureFromServer(int64_t id);

private:
    void OnFrame() override;

    /// The player whose fetch waits for the portrait to show.
    Maybe<int64_t> ID;
};
