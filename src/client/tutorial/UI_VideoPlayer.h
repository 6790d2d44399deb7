#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class VideoPlayer;
}

namespace ui {
class Label;
class Picture;
}  // namespace ui

/// Plays the opening video with its subtitles and a skip button, then unloads its scene and runs what follows.
class UI_VideoPlayer : public engine::Component {
public:
    enum class EVideo { None = 0, GameStart_CG = 1 };

    struct SubtitleData {
        float StartMilliSecond = 0;
        float EndMilliSecond = 0;
        int TextCode = 0;
    };

    /// The player that started last.
    static inline Ref<UI_VideoPlayer> instance;

    /// Only the opening video is ever prepared: another never starts and never ends.
    void PlayVideo(EVideo video, Action<> onEnd);
    void PlayVideo(int video, Action<> onEnd) { PlayVideo(static_cast<EVideo>(video), std::move(onEnd)); }
    /// Skips, while the video plays.
    void OnBackClick(Ref<Node> = nullptr);
    void OnPrepareCompleted();
    void OnEndReached();

    EVideo CurVideo = EVideo::None;
    float CurVideoPlayMilliSecond = 0;
    bool bStartPlay = false;
    int m_CurSubtitleListIdx = 0;
    std::vector<SubtitleData> m_SubtitleList;

private:
    void OnStarted() override;
    void OnFixedStep() override;
    void Finish();

    Ref<engine::VideoPlayer> VP_Player;
    Ref<ui::Picture> Tex_Player;
    Ref<ui::Picture> Tex_BBack;
    Ref<Node> m_Btn_Skip;
    Ref<ui::Label> Lbl_Subtitle;
    Action<> FOnFinishCallBack;
};
