/*
 * Counts a building's remaining time down on a label cloned under the first root of the scene
 * "Main". StartBuilding shows the label and starts Countdown, which sends each text out through
 * CallUpdateText and ends in Finish. Without a label the countdown still runs and reports its end.
 */
#include "client/content/utilities/BuildInfo.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"

REGISTER_COMPONENT(BuildInfo, {"StartBuilding", &BuildInfo::StartBuilding});

std::string BuildInfo::GetTimeText(float sec) {
    return engine::Compose("{0:hh:mm:ss}", engine::TimeSpan::FromSeconds(std::trunc(sec)));
}

void BuildInfo::OnStarted() {
    const Ref<engine::Scene> hud = engine::Scene::Find("Main");
    if (engine::Scene::Active()->Name() != "home" || !hud || !hud->IsLoaded()) return;
    Obj_Label = ResourcesLoader::Instance()->GetAssetObject<Node>("Prefabs/Home/BuildLabel")->Clone(hud->Roots().at(0));
    Obj_Label->SetLocalScale(1);
    CallLabelAnchorSet(Obj_Label);
    ShowLabel(false);
}

void BuildInfo::OnDestroyed() {
    if (Obj_Label) Obj_Label->Destroy();
}

void BuildInfo::StartBuilding() {
    // An earlier run has to end first, or two tasks would both take seconds off NeedBuildTime.
    m_Countdown.Stop();
    ShowLabel(NeedBuildTime > 0);
    if (NeedBuildTime > 0) m_Countdown = Start(Countdown());
}

Task BuildInfo::Countdown() {
    while (NeedBuildTime > 0) {
        // The second is taken off before the text is made: 10 shows first as "00:00:09", and
        // "00:00:00" stays up for a second before Finish.
        CallUpdateText(GetTimeText(--NeedBuildTime));
        co_await Wait::Seconds(1);
    }
    Finish();
}

void BuildInfo::Finish() {
    Msg::Show(engine::Compose("BuildID:{0} Completed Construction", BuildID));
    ShowLabel(false);
}

void BuildInfo::ShowLabel(bool shown) {
    if (Obj_Label) Obj_Label->SetActive(shown);
}
