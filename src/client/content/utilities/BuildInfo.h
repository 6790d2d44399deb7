#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Counts down a building's construction on a label, in the scene "home".
class BuildInfo : public engine::Component {
public:
    void StartBuilding();
    /// As "hh:mm:ss".
    static std::string GetTimeText(float sec);

    Event<Ref<Node>> CallLabelAnchorSet;
    Event<std::string> CallUpdateText;
    int SrvDataID = 0;
    int BuildID = 0;
    int Buildtype = 0;
    /// The seconds that remain.
    float NeedBuildTime = 0;
    Ref<Node> Obj_Label;

private:
    void OnStarted() override;
    void OnDestroyed() override;
    Task Countdown();
    void Finish();
    void ShowLabel(bool shown);

    TaskHandle m_Countdown;

    FIELDS(SrvDataID, BuildID, Buildtype, NeedBuildTime, Obj_Label);
};
