#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Timeline;
}

/// Plays the tutorial's story clips in the overlay's story picture, and the galaxy clip in the galaxy map itself. A
/// clip is a template at "Guide/begginer_guide/{name}/{name}" whose child "{name}_Timeline" plays it.
class UI_TutorialStoryRender : public engine::Component {
public:
    struct TutorialStoryInfo {
        int timelineID = 0;
        Ref<Node> rootObj;
        Ref<engine::Timeline> timelinePlay;
    };

    static constexpr const char* STORY_NAME_1 = "Story01";
    static constexpr const char* STORY_NAME_2 = "Story02";
    static constexpr const char* STORY_NAME_3 = "Story03";

    /// Loads the clips of one of the three stories, under `parent`.
    void LoadTutorialStory(const std::string& _storyName, Ref<Node> parent);
    bool PlayTutorialStory(int index);
    void LoadTutorialStory_Galaxy(const std::string& _storyName);
    bool PlayTutorialStory_Galaxy(int index);
    void ClearTimeLine();
    void HideCurrTimeline();
    int ClipCount() const { return static_cast<int>(storyInfoList_.size()); }

private:
    Ref<engine::Timeline> DirectorOf(const Ref<Node>& clip, const std::string& name) const;

    std::vector<TutorialStoryInfo> storyInfoList_;
    Ref<Node> currStoryObj_;
    int currTimelineIndex_ = 0;
};
