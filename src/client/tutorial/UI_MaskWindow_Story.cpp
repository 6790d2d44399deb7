// The story rows of the tutorial (clips drawn in the overlay, with subtitles) and the galaxy clip.

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/startup/sound/AudioManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_MaskWindow.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "client/tutorial/UI_TutorialStoryRender.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/animation/Timeline.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/ui/Label.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

// Row kinds as m_Type holds them. Each show method below writes currID_ just for its own kind, so
// a row of another kind leaves the recorded step as it was.
constexpr int kStoryRow = 7;
constexpr int kGalaxyRow = 8;
// Seconds of pause before each line after the first, added to the line time taken from the text
// row.
constexpr float kSubtitleGap = 3;
constexpr float kFirstFade = 2;
constexpr float kLaterFade = 1;
constexpr int kVoiceConstant = 2310;
constexpr int kSimplifiedChinese = 40;
constexpr int kTraditionalChinese = 41;

TutorialFlowMgr& Flow() {
    return TutorialFlowMgr::Instance();
}

// Sets the duration before the rewind, so one tween serves the slow first fade and the quicker
// later ones. Without a tween the text still changes, just with no fade.
void FadeIn(const Ref<ui::TweenAlpha>& fade, float seconds) {
    if (!fade) return;
    fade->duration = seconds;
    fade->Rewind();
    fade->PlayForward();
}

}  // namespace

void UI_MaskWindow::ShowStory_(const TutorialData& row) {
    if (!storyRender) return;
    ShowIfPresent(storyObj_, true);
    timelineIndex_ = 0;
    // A row with no clip name leaves the story object shown but starts no clip and no subtitles,
    // and currID_ keeps its old value.
    if (row.m_ImageName.empty()) return;
    storyRender->LoadTutorialStory(row.m_ImageName, storyRenderObj_);
    storyRender->PlayTutorialStory(0);
    if (row.m_Type == kStoryRow) currID_ = row.m_ID;
    SetUpStorySubtitle_(row.m_ContentID);
}

void UI_MaskWindow::ShowGalaxyTimeline(const TutorialData& row) {
    if (!storyRender) return;
    timelineIndex_ = 0;
    if (row.m_ImageName.empty()) return;
    storyRender->LoadTutorialStory_Galaxy(row.m_ImageName);
    storyRender->PlayTutorialStory_Galaxy(0);
    if (row.m_Type == kGalaxyRow) currID_ = row.m_ID;
}

// CheckStoryTimelineStop calls this as a clip nears its end. A false return from PlayTutorialStory
// is taken to mean the row has no further clip, and the step is then reported and the next one
// loaded.
void UI_MaskWindow::ShowStoryNextTimeline() {
    ++timelineIndex_;
    if (!storyRender) return;
    if (!storyRender->PlayTutorialStory(timelineIndex_) && !isClickSkip_) {
        const Maybe<TutorialData> shown = SysPluginTutorialFlow::GetTutorData(currID_);
        if (shown && shown->m_Type == kStoryRow) storyRender->ClearTimeLine();
        // Dropping the handle keeps the fixed-step check from finding the same ended clip again.
        if (const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain)
            overlay->m_PD_StoryTimeline = nullptr;
        LinkSystem::LinkSystemStopCoroutine(std::exchange(m_Subtitles, {}));
        // Copied first, so the report and the load use one number even if currID_ changes in
        // between: step 7 is reported, then 8 is loaded.
        const int step = currID_;
        TutorialFlowMgr::SendServerFinishTutorial(step);
        Flow().LoadTutorialScene(step + 1, false);
    }
    // A skip holds back the advance for one call at most. With the mark cleared, the next call
    // that finds no clip finishes the step as usual.
    isClickSkip_ = false;
}

void UI_MaskWindow::OnClickSkipStory_(Ref<Node>) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    isClickSkip_ = true;
    // The clip stops here: left playing, its end would report the step after the one shown next.
    if (const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain) {
        if (overlay->m_PD_StoryTimeline) overlay->m_PD_StoryTimeline->Stop();
        overlay->m_PD_StoryTimeline = nullptr;
    }
    if (storyRender) storyRender->ClearTimeLine();
    m_Subtitles.Stop();
    const int step = currID_;
    TutorialFlowMgr::SendServerFinishTutorial(step);
    Flow().LoadTutorialScene(step + 1, false);
}

// Shows the first line at once and leaves the rest to the routine. Group numbers below 1 mean no
// subtitles.
void UI_MaskWindow::SetUpStorySubtitle_(int _textGroupID) {
    if (_textGroupID < 1 || !storySubtitleObj_ || !storySubtitleLabel_) return;
    storySubtitleObj_->SetActive(true);
    const Maybe<std::vector<TutorialTextData>> lines = TutorialFlowMgr::GetTutorialTextByGroupID(_textGroupID);
    if (!lines) return;
    currTextList_ = *lines;
    textIndex_ = 0;
    // The running routine writes to the same label and reads the same list, so it has to end
    // before another starts.
    m_Subtitles.Stop();
    if (currTextList_.empty()) return;
    storySubtitleLabel_->SetText(Format::GetTextData(TextId{currTextList_.front().m_TextID}));
    FadeIn(storySubtitleTweenAlpha_, kFirstFade);
    m_Subtitles = Start(StorySubtitles(_textGroupID));
}

// Needs a list that is not empty, since it reads the front line straight away; SetUpStorySubtitle_
// returns before starting it otherwise. With a first time of 4, the second line appears after 3 +
// 4 = 7 seconds and the third 4 + 3 + 4 = 11 seconds later, at 18.
Task UI_MaskWindow::StorySubtitles(int /*group*/) {
    // Every interval is the first line's time, as the story's recordings were cut to it.
    const float step = static_cast<float>(currTextList_.front().m_Time);
    const size_t lines = currTextList_.size();
    for (size_t line = 1; line < lines; ++line) {
        co_await Wait::Seconds(kSubtitleGap);
        co_await Wait::Seconds(step);
        // The list and the label are members that can change during the waits, so both are checked
        // again before use.
        if (line >= currTextList_.size() || !storySubtitleLabel_) co_return;
        FadeIn(storySubtitleTweenAlpha_, kLaterFade);
        textIndex_ = static_cast<int>(line);
        const TutorialTextData& shown = currTextList_.at(line);
        storySubtitleLabel_->SetText(Format::GetTextData(TextId{shown.m_TextID}));
        engine::Log::Debug("currTextList_[{}].m_Time : {}", line, shown.m_Time);
        co_await Wait::Seconds(step);
    }
}

void UI_MaskWindow::PlayStoryVoice() {
    const std::string entries = SysPluginData::GetModulusData(kVoiceConstant);
    // Without a comma, find gives npos and substr keeps the whole text. For example, "intro,outro"
    // with language 41 plays "Audio/TutorialVoice/intro_cn".
    const std::string first = entries.substr(0, entries.find(','));
    const int language = SysPlugin::Sys_GetLanguage_EnumVersion();
    const std::string code = language == kSimplifiedChinese || language == kTraditionalChinese ? "cn" : "en";
    AudioManager::Instance().PlayAudioUseAudioName("Audio/TutorialVoice/" + first + "_" + code, false, 0, 0,
                                                   AudioType::SOUND);
}
