/*
 * Takes the opening video from preparing through playing to its end, with subtitles timed by a
 * clock of its own. PlayVideo resets the state and starts the preparing, and OnPrepareCompleted
 * then starts the playback and the subtitle clock together. The video's natural end, a skip and a
 * failed preparation all meet in OnEndReached, which clears the screen and leaves the rest to
 * Finish. There the scene is unloaded and the caller's action runs.
 */
#include "client/tutorial/UI_VideoPlayer.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/video/VideoPlayer.h"

REGISTER_COMPONENT(UI_VideoPlayer);

namespace {

constexpr TextId kSkipText{209010003};
constexpr int kPanelDepth = 10000;
constexpr const char* kOpeningVideo = "Video/SV_previs_v001.mp4";

// Each entry holds a start and an end in milliseconds and a text id. The entries must stay in
// order of time and must not overlap, because OnFixedStep looks at one entry at a time and never
// goes back. Gaps are allowed and leave the label blank, as between 5680 and 6600.
const std::vector<UI_VideoPlayer::SubtitleData>& OpeningSubtitles() {
    static const std::vector<UI_VideoPlayer::SubtitleData> subtitles{
        {1120, 3800, 209000501},   {3800, 5680, 209000502},   {6600, 8360, 209000503},   {8360, 9560, 209000504},
        {9560, 10120, 209000505},  {10520, 11960, 209000506}, {12040, 12920, 209000507}, {15320, 17240, 209000508},
        {17320, 18440, 209000509}, {20440, 21680, 209000510}, {21920, 23360, 209000511}, {23360, 25080, 209000512},
        {25080, 26680, 209000513}, {28120, 31640, 209000514}, {33120, 35120, 209000515}, {41280, 41920, 209000516},
        {42400, 43600, 209000517}, {44040, 46240, 209000518}, {46400, 47680, 209000519}, {48720, 51400, 209000520},
        {51840, 53120, 209000521},
    };
    return subtitles;
}

}  // namespace

void UI_VideoPlayer::OnStarted() {
    instance = Ref<UI_VideoPlayer>(this);
    Tex_Player = GetNode()->FindDescendant("Tex_Player")
                     ? GetNode()->FindDescendant("Tex_Player")->GetComponent<ui::Picture>()
                     : nullptr;
    Tex_BBack = GetNode()->FindDescendant("Tex_BBack")
                    ? GetNode()->FindDescendant("Tex_BBack")->GetComponent<ui::Picture>()
                    : nullptr;
    m_Btn_Skip = GetNode()->FindDescendant("Btn_Skip");
    const Ref<Node> subtitle = GetNode()->FindDescendant("Lbl_Subtitle");
    Lbl_Subtitle = subtitle ? subtitle->GetComponent<ui::Label>() : nullptr;
    // The player is added to the picture's own node, so without the picture there is no player,
    // and PlayVideo then prepares nothing.
    VP_Player = Tex_Player ? Tex_Player->GetNode()->GetOrAddComponent<engine::VideoPlayer>() : nullptr;
    if (m_Btn_Skip) {
        SetTextAt(m_Btn_Skip, "TextLabel", Format::GetTextData(kSkipText));
        ui::Listen(m_Btn_Skip).click = {this, &UI_VideoPlayer::OnBackClick};
    }
    if (VP_Player) {
        VP_Player->prepareCompleted += {this, &UI_VideoPlayer::OnPrepareCompleted};
        VP_Player->loopPointReached += {this, &UI_VideoPlayer::OnEndReached};
    }
}

void UI_VideoPlayer::PlayVideo(EVideo video, Action<> onEnd) {
    // Looks the widgets up now if neither the button nor the player is known yet, as when this is
    // called before the component has started.
    if (!m_Btn_Skip && !VP_Player) OnStarted();
    Format::SortPanelsByDepth(GetNode(), kPanelDepth);
    CurVideo = video;
    // Must be stored before Prepare is called: when that fails, OnEndReached runs within this
    // call, and Finish needs the action.
    FOnFinishCallBack = std::move(onEnd);
    ShowIfPresent(m_Btn_Skip, true);
    SetTextIfPresent(Lbl_Subtitle, "");
    // The subtitle clock stands still until the video is prepared, so the time spent loading does
    // not count.
    bStartPlay = false;
    m_SubtitleList.clear();
    m_CurSubtitleListIdx = 0;
    CurVideoPlayMilliSecond = 0;
    if (CurVideo != EVideo::GameStart_CG || !VP_Player) return;
    m_SubtitleList = OpeningSubtitles();
    VP_Player->url = (engine::StreamingFolder() / kOpeningVideo).string();
    // A clip that cannot be read ends at once, so that the tutorial goes on without it.
    if (!VP_Player->Prepare()) OnEndReached();
}

void UI_VideoPlayer::OnPrepareCompleted() {
    engine::Log::Info("Done Preparing Video");
    if (Tex_Player && VP_Player) Tex_Player->SetTexture(VP_Player->GetTexture());
    if (VP_Player) VP_Player->Play();
    // Started right after Play, so that the subtitle times count from the beginning of the
    // playback.
    bStartPlay = !m_SubtitleList.empty();
}

void UI_VideoPlayer::OnFixedStep() {
    if (!bStartPlay || m_SubtitleList.empty()) return;
    if (m_CurSubtitleListIdx >= static_cast<int>(m_SubtitleList.size())) {
        bStartPlay = false;
        return;
    }
    // The clock adds up fixed steps and does not read the player's position, so the subtitles do
    // not follow a video that stalls.
    CurVideoPlayMilliSecond += Time::kFixedStep * 1000;
    const SubtitleData& entry = m_SubtitleList.at(static_cast<size_t>(m_CurSubtitleListIdx));
    // The end is tested before the start, and at most one entry is finished in a step. At 3800 the
    // first line is blanked and the index moves on; the second line, which also starts at 3800,
    // appears in the following step.
    if (CurVideoPlayMilliSecond >= entry.EndMilliSecond) {
        SetTextIfPresent(Lbl_Subtitle, "");
        ++m_CurSubtitleListIdx;
    } else if (CurVideoPlayMilliSecond >= entry.StartMilliSecond) {
        SetTextIfPresent(Lbl_Subtitle, Format::GetTextData(TextId{entry.TextCode}));
    }
}

void UI_VideoPlayer::OnBackClick(Ref<Node>) {
    // A tap while the video is still being prepared is ignored, and the button stays for a later
    // one.
    if (!VP_Player || !VP_Player->IsPlaying()) return;
    ShowIfPresent(m_Btn_Skip, false);
    VP_Player->Stop();
    OnEndReached();
}

// Resets the subtitles and the picture before Finish, because that unloads the scene and runs code
// of the caller. Clearing bStartPlay also stops the work in OnFixedStep.
void UI_VideoPlayer::OnEndReached() {
    SetTextIfPresent(Lbl_Subtitle, "");
    m_SubtitleList.clear();
    bStartPlay = false;
    if (VP_Player) VP_Player->Stop();
    if (Tex_Player) Tex_Player->SetTexture(nullptr);
    Finish();
}

void UI_VideoPlayer::Finish() {
    CurVideo = EVideo::None;
    // The unloading is requested before the caller's action runs, so that action must not rely on
    // this scene still being there.
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::VideoPlayer);
    if (FOnFinishCallBack) FOnFinishCallBack.CallOnce();
}
