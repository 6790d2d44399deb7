/*
 * Swaps a building's shader and disables two colliders until a timer runs out. ChangeMaterial has
 * to come before StartTiming or Speedup, because CheckTime uses the BuildingRender it stores.
 * CheckTime is both the tick and the finish.
 */
#include "client/content/utilities/NeedTime.h"

#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(NeedTime, {"Speedup", &NeedTime::Speedup});

void NeedTime::ChangeMaterial(Ref<Node> _obj, Ref<engine::Drawable> _render) {
    Obj = _obj;
    BuildingRender = _render;
    UseShader(DarkShader);
    BuildingObj = Obj->Child("Building");
    DragBlockObj = Obj->Child("DragBlock");
    for (const Ref<Node>& part : {BuildingObj, DragBlockObj}) part->GetComponent<engine::Collider>()->SetEnabled(false);
    TimeObj = Obj->Child("UI Root/Container/Time");
    TimeObj->SetActive(true);
}

void NeedTime::StartTiming(int settime) {
    time = settime;
    // Without this, a restart would leave two repeating calls, and the time would run twice as
    // fast.
    CancelCall(&NeedTime::CheckTime);
    CallRepeating(1, 1, &NeedTime::CheckTime);
    // This call uses up the first count at once, so a time of 3 ends on the tick three seconds
    // later.
    CheckTime();
}

void NeedTime::Speedup() {
    // With zero left, CheckTime goes straight to its finishing steps.
    time = 0;
    CheckTime();
}

void NeedTime::CheckTime() {
    engine::Log::Debug("time={}", time);
    if (time-- > 0) return;
    CancelCall(&NeedTime::CheckTime);
    UseShader(LightShader);
    if (TimeObj) TimeObj->Destroy();
    BuildingRender->GetComponent<engine::Collider>()->SetEnabled(true);
}

void NeedTime::UseShader(const std::string& name) {
    BuildingRender->OwnMaterial()->shader = &engine::Shader::Named(name);
}
