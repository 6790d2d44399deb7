#pragma once

#include "client/startup/sound/AudioManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UISound.h"
#include "platform/ui/controls/Button.h"

/// The sounds with which the widgets answer a touch.
struct Taps {
    /// An ordinary button's tap.
    static void PlayClick() { AudioManager::Instance().PlayAudio(UISound::kTap); }
    static void PlayConfirm() { SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick); }
    /// Makes `onClick` all that the button does, besides playing the confirm sound.
    static void BindWithSound(Ref<ui::Button> button, Action<> onClick) {
        button->onClick.Set(onClick);
        SoundMgr::ButtonSoundPlay(button->GetNode(), SoundMgr::ConfirmBtnClick);
    }
};
