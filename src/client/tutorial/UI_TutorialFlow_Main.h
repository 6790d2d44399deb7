#pragma once

#include "platform/scene/Component.h"

class UIBuildingUpgrade;
class UI_MaskWindow;

namespace engine {
class Timeline;
}

struct TutorialData;

/// The overlay of the tutorial: its root stays across scene changes, its mask window shows one step row at a time,
/// and each fixed step it moves the tutorial on where a clip or a timer ends a step.
class UI_TutorialFlow_Main : public engine::Component {
public:
    /// The overlay that is loaded; empty while there is none.
    static inline Ref<UI_TutorialFlow_Main> instance;

    void InitBgCollider(Ref<Node> rootObj);
    void LoadMaskWindow(Ref<Node> rootObj);
    void ShowMaskWindow(const TutorialData& row);
    void CloseTutorialFlow();
    /// 1: invisible; 2: nearly so, while the next step is being prepared; anything else: opaque.
    void SetPanelAlpha(int code);
    /// Whether the player can see the overlay, which is not so while it is invisible or nearly so.
    bool IsSeen() const;
    /// Fades the overlay in after a login, later the sooner the step came.
    void DoLogintTweenAlpha(int LoginType);
    /// Ends the quest-reward mode of the steps that claim rewards, as the reward's motion ends.
    void ShowMask27To29_Step2();

    Ref<Node> rootObj;
    Ref<Node> bgCollider;
    Ref<UI_MaskWindow> maskWindow;
    Ref<UIBuildingUpgrade> TutorialBU_Scripts;
    Ref<engine::Timeline> m_PD_StoryTimeline;
    bool m_IsInStep27To29 = false;
    float m_Step01Timer = 0;
    Ref<engine::Timeline> m_PD_SpTimeline;
    Ref<Node> m_PD_GalaxyCameraObj;
    bool m_AlreadyCreatePirate = false;
    /// The base that the galaxy clip shows, round which the map stages the tutorial before its battles; empty without
    /// a galaxy clip.
    Ref<Node> m_Step14_MyHome;

    void CheckStoryTimelineStop();
    void CheckSpTimelineStop();
    void UpdateTutorialStep2();
    void CheckStep01OverTime();

private:
    void OnCreated() override { instance = Ref<UI_TutorialFlow_Main>(this); }
    void OnFixedStep() override;
};
