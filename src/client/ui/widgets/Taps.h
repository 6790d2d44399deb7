#pragma once

#include "client/startup/sound/AudioManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "platform/ui/controls/Button.h"

/// The sounds with which the widgets answer a touch.
struct Taps {
    /// The row of the designer sound table for an ordinary button.
    static constexpr int kClickAudio = 1005;

    static void PlayClick() { AudioManager::Instance().PlayAudio(kClickAudio); }
    static void PlayConfirm() { SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick); }
    /// Makes `onClick` all that the button does, besides playing the confirm sound.
    static void BindWithSound(Ref<ui::Button> button, Action<> onClick) {
        button->onClick.Set(onClick);
        SoundMgr::ButtonSoundPlay(button->GetNode(), SoundMgr::ConfirmBtnClick);
    }
};
