#pragma once

#include "platform/scene/Component.h"

/// Once a minute, drops the pictures of other players that nobody has asked HeadTextureMgr for in five.
class TexturePoolTimer : public engine::Component {
public:
    void SetUp() { _timeCnt = 0; }

private:
    void OnFrame() override;

    float _timeCnt = 0;
};
