#pragma once

#include <set>
#include <string_view>

#include "platform/scene/Component.h"

namespace engine {
class SoundPlayer;
}

/// The interface's own sounds and the background music. Without an instance its operations do nothing.
/// These ids are not those of the designer sound table, which AudioManager plays.
class SoundMgr : public engine::Component {
public:
    enum SoundList {
        Victory = 1001,
        Defeat = 1002,
        ConfirmBtnClick = 1003,
        CancelBtnClick = 1004,
        BackBtnClick = 1005,
        CloseBtnClick = 1006,
        BGClick = 1007,
        DarkGrayBtnClick = 1008,
        Reward = 1009,
        Gain = 1011,
        ReactorCharge = 1013,
        LotteryStart = 1017,
        LotteryShip = 1018,
        LotteryItemInto = 1019,
        LotteryItemShow = 1020,
        LotteryItemShows = 1021,
        LotteryHeroShow = 1022,
        LotterySpecialReward = 1023,
    };
    enum MusicList { Galaxy = 1, Pve = 2, Monster = 3, Home = 7, Boss = 8 };

    static inline Ref<SoundMgr> instance;

    /// Also refreshes the HUD's player block. An id with no sound plays nothing.
    static void SoundPlay(int soundId, Ref<engine::SoundPlayer> player = nullptr);
    /// Has a button play the sound when it is clicked; asking twice changes nothing.
    static void ButtonSoundPlay(Ref<Node> button, int soundId, Ref<engine::SoundPlayer> player = nullptr);
    /// With a player and a file, loops that file there instead.
    static void BackgroundMusicPlay(int musicId, Ref<engine::SoundPlayer> player = nullptr, std::string_view file = {});
    /// Fades over to music that has been played before.
    static void TrackMusicFinishPlay(int musicId);

    Ref<engine::SoundPlayer> MusicPlayer() const { return m_Music; }

private:
    void OnCreated() override { instance = this; }
    Task FadeOverTo(int musicId);

    Ref<engine::SoundPlayer> m_Music;
    Ref<engine::SoundPlayer> m_Effects;
    std::set<int> m_PlayedMusic;

    FIELDS(m_Music, m_Effects);
};
