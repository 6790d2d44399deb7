#pragma once

#include "platform/scene/Component.h"

class UIBuildingUpgrade;

struct TutorialData;

/// The overlay that shows one tutorial step at a time.
class UI_TutorialFlow_Main : public engine::Component {
public:
    void InitBgCollider(Ref<Node> rootObj);
    void LoadMaskWindow(Ref<Node> rootObj);
    void ShowMaskWindow(const TutorialData& row);
    void CloseTutorialFlow();
    void SetPanelAlpha(int code);
    void DoLogintTweenAlpha(int LoginType);
    void ShowMask27To29_Step2();
    bool m_IsInStep27To29 = false;
    static inline Ref<UI_TutorialFlow_Main> instance;
    Ref<UIBuildingUpgrade> TutorialBU_Scripts;
    /// The base that the step-14 scene shows, round which the galaxy map stages the tutorial before its battles.
    Ref<Node> m_Step14_MyHome;
};
