/*
 * Clones clip templates into a list and plays them by their index in it. A story's clips are
 * cloned hidden and then shown one by one, while the galaxy clip is cloned into the galaxy map at
 * the player's base and is visible at once. Both kinds share the one list and a load empties it
 * before filling it, so an index belongs to the story loaded last. The timelines are handed to the
 * overlay, the story's on play and the galaxy clip's on load.
 */
#include "client/tutorial/UI_TutorialStoryRender.h"

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/startup/sound/AudioManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "client/ui/widgets/Parts.h"
#include "platform/animation/Timeline.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_TutorialStoryRender);

namespace {

constexpr const char* kClipPath = "Guide/begginer_guide/{0}/{0}";
constexpr const char* kVoicePath = "Audio/TutorialVoice/";
constexpr float kGalaxyCell = 6000;

// Asks the core for the clip ids of a story. A name that is none of the three leaves the count at
// 0 and so gives an empty list.
std::vector<int> StoryClips(const std::string& name) {
    int count = 0;
    std::vector<int> ids;
    if (name == UI_TutorialStoryRender::STORY_NAME_1)
        SysPluginTutorialFlow::GetTutorialStory1(count, ids);
    else if (name == UI_TutorialStoryRender::STORY_NAME_2)
        SysPluginTutorialFlow::GetTutorialStory2(count, ids);
    else if (name == UI_TutorialStoryRender::STORY_NAME_3)
        SysPluginTutorialFlow::GetTutorialStory3(count, ids);
    // A count below zero has to be caught before the cast to size_t, which would turn it into a
    // huge number and let the whole list through.
    if (count <= 0 || ids.empty()) return {};
    // The smaller of the two sizes wins: 5 ids with a count of 3 leave 3, and 3 ids with a count
    // of 5 stay 3 instead of being padded with zeros.
    ids.resize(std::min(ids.size(), static_cast<size_t>(count)));
    return ids;
}

}  // namespace

// Tries both spellings of the child's name, so for clip 12 first "12_Timeline" and then
// "12_timeline". The result is empty when neither is found.
Ref<engine::Timeline> UI_TutorialStoryRender::DirectorOf(const Ref<Node>& clip, const std::string& name) const {
    for (const std::string& child : {name + "_Timeline", name + "_timeline"}) {
        if (const Ref<engine::Timeline> director = clip->Find<engine::Timeline>(child)) return director;
    }
    return nullptr;
}

void UI_TutorialStoryRender::LoadTutorialStory(const std::string& _storyName, Ref<Node> parent) {
    if (!IsActiveInHierarchy() || !parent || _storyName.empty()) return;
    const std::vector<int> ids = StoryClips(_storyName);
    // A story without clips returns before the clearing, so the clips loaded earlier stay usable.
    if (ids.empty()) return;
    ClearTimeLine();
    for (const int id : ids) {
        const std::string name = std::to_string(id);
        const Ref<Node> asset = LoadPart(engine::Compose(kClipPath, name));
        // A template that cannot be loaded takes no place in the list, so the clips after it move
        // down: if the second of three is missing, the third is played with index 1.
        if (!asset) continue;
        const Ref<Node> clip = asset->Clone(GetNode());
        PlaceUnder(clip, nullptr);
        clip->SetActive(false);
        ShowAt(clip, "Notify", true);
        // A clip without a timeline is still listed and keeps its index; PlayTutorialStory returns
        // false for it.
        storyInfoList_.push_back({0, clip, DirectorOf(clip, name)});
    }
}

bool UI_TutorialStoryRender::PlayTutorialStory(int index) {
    currTimelineIndex_ = 0;
    if (index < 0 || index >= ClipCount()) return false;
    // Has to be set before HideCurrTimeline, which works out the clip to hide from this index. A
    // refused index has left it at 0, where nothing is hidden.
    currTimelineIndex_ = index;
    const TutorialStoryInfo& info = storyInfoList_.at(static_cast<size_t>(index));
    if (!info.timelinePlay || !info.rootObj) return false;
    // The clip before goes, so that only the one playing shows in the picture.
    HideCurrTimeline();
    info.rootObj->SetActive(true);
    info.timelinePlay->Play();
    currStoryObj_ = info.rootObj;
    // The overlay gets the timeline that is now playing, so that its check for a stopped story
    // looks at this clip and not at the one before.
    if (const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain)
        overlay->m_PD_StoryTimeline = info.timelinePlay;
    return true;
}

// Clears the old clips before it knows whether the new one can be loaded. If the template or the
// galaxy map is missing, the list stays empty and PlayTutorialStory_Galaxy returns false.
void UI_TutorialStoryRender::LoadTutorialStory_Galaxy(const std::string& _storyName) {
    ClearTimeLine();
    const Ref<Node> asset = LoadPart(engine::Compose(kClipPath, _storyName));
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!asset || !galaxy) return;
    const Ref<Node> clip = asset->Clone(galaxy->GetNode());
    const Maybe<UserMapInfo> base = SysPluginGalaxy::GetUserMapInfo();
    // Without map information for the player the clip is placed at the position of map id 0.
    clip->SetPosition(galaxy->CoordToPos(base ? base->map_id : 0, kGalaxyCell, kGalaxyCell));
    clip->SetActive(true);
    const Ref<engine::Timeline> director = clip->FindInChildren<engine::Timeline>(true);
    if (const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain) {
        overlay->m_PD_SpTimeline = director;
        // The camera is looked up from two levels above the timeline's node and the base from one
        // level above. A missing level leaves the field empty, which also replaces what an earlier
        // clip had set.
        const Ref<Node> stage =
            director && director->GetNode()->Parent() ? director->GetNode()->Parent()->Parent() : nullptr;
        overlay->m_PD_GalaxyCameraObj = stage ? stage->FindDescendant("Galaxy_Camera (1)") : nullptr;
        const Ref<Node> holder = director ? director->GetNode()->Parent() : nullptr;
        overlay->m_Step14_MyHome = holder ? holder->FindDescendant("map_CenterFortress_A (1)") : nullptr;
    }
    for (const Ref<engine::SoundPlayer>& voice : clip->FindAllInChildren<engine::SoundPlayer>(true)) {
        const std::string& name = voice->GetNode()->Name();
        // The sound is named by the node's name up to the first bar, so "a|1" and "a|2" both load
        // "a". Without a bar, find gives npos and substr takes the whole name.
        voice->SetSound(LoadPart<engine::Sound>(kVoicePath + name.substr(0, name.find('|'))));
    }
    // This is the only entry after the clearing, so 0 is the only index that plays the galaxy
    // clip.
    storyInfoList_.push_back({0, clip, director});
}

bool UI_TutorialStoryRender::PlayTutorialStory_Galaxy(int index) {
    if (index < 0 || index >= ClipCount()) return false;
    const TutorialStoryInfo& info = storyInfoList_.at(static_cast<size_t>(index));
    if (!info.timelinePlay || !info.rootObj) return false;
    info.timelinePlay->Play();
    info.rootObj->SetActive(true);
    currStoryObj_ = info.rootObj;
    return true;
}

// Destroys the cloned nodes before dropping the references to them, since the list is the only
// record of what was cloned. The current index is kept, and HideCurrTimeline checks it against the
// new size.
void UI_TutorialStoryRender::ClearTimeLine() {
    for (const TutorialStoryInfo& info : storyInfoList_) {
        if (info.rootObj) info.rootObj->Destroy();
    }
    storyInfoList_.clear();
    currStoryObj_ = nullptr;
}

// Hides the clip one place before the current index, not the one at it: with index 2 it hides clip
// 1. At index 0 there is none before. An index equal to the clip count still passes, because the
// entry read is one lower.
void UI_TutorialStoryRender::HideCurrTimeline() {
    if (currTimelineIndex_ <= 0 || currTimelineIndex_ > ClipCount()) return;
    const Ref<Node>& before = storyInfoList_.at(static_cast<size_t>(currTimelineIndex_ - 1)).rootObj;
    ShowIfPresent(before, false);
}
