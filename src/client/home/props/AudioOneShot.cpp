/*
 * Starts the background music with the node's own player and file, then switches that player on
 * and off as the drawable comes into and leaves view.
 */
#include "client/home/props/AudioOneShot.h"

#include <utility>

#include "client/startup/sound/SoundMgr.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/Drawable.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(AudioOneShot);

namespace {

/// The music that plays when there is no file.
constexpr int kFallbackMusic = 9;

}  // namespace

void AudioOneShot::SetEnable(bool enable) {
    audio->SetEnabled(enable);
}

void AudioOneShot::OnStarted() {
    // The music call below goes through SoundMgr, so one is added to this node if none exists.
    if (!SoundMgr::instance) AddComponent<SoundMgr>();
    SoundMgr::BackgroundMusicPlay(kFallbackMusic, audio, audiofile);
}

void AudioOneShot::OnFrame() {
    const Ref<engine::Drawable> drawable = GetComponent<engine::Drawable>();
    const bool isSeen = drawable && drawable->IsSeen();
    // The exchange stores the new value while comparing the old, so the rest runs only when
    // visibility changes, not in each frame.
    if (!audio || isSeen == std::exchange(m_WasSeen, isSeen)) return;
    SetEnable(isSeen);
    if (!isSeen) return;
    audio->SetLooping(true);
    audio->Play();
}
