#pragma once

#include <string>

#include "platform/audio/SoundPlayer.h"
#include "platform/scene/Component.h"

namespace engine {
class SoundPlayer;
}

/// Loops a sound while the drawable of its node is in a camera's view.
class AudioOneShot : public engine::Component {
public:
    void SetEnable(bool enable);

private:
    void OnStarted() override;
    void OnFrame() override;

    std::string audiofile;
    Ref<engine::SoundPlayer> audio;
    bool m_WasSeen = false;

    FIELDS(audiofile, audio);
};
