#pragma once

#include "platform/base/Delegate.h"

/// Owns the player's progress through the tutorial.
class TutorialFlowMgr {
public:
    static TutorialFlowMgr& Instance();
    void AskServerForTutorial();
    bool BlocksBackKey() const;
    bool IsInStartTutorial() const { return m_IsInStartTutorial; }
    bool IsClearTutorialStep1() const;
    bool HasTriggerTutorial();
    void LoadTutorialScene(int stepID, bool bIsLogin);
    void ShowSvActivityWindow();
    void OnBuildingFinished();

private:
    bool m_IsInStartTutorial = false;
};
