#pragma once

#include "platform/scene/Component.h"

/// Plays the opening video.
class UI_VideoPlayer : public engine::Component {
public:
    static inline Ref<UI_VideoPlayer> instance;
    void PlayVideo(int video, Action<> onEnd);
};
