#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Drawable;
}

/// Gives a building its unfinished look, and takes it out of reach of taps, while a timer runs.
class NeedTime : public engine::Component {
public:
    void ChangeMaterial(Ref<Node> _obj, Ref<engine::Drawable> _render);
    /// The finished look returns after that many seconds.
    void StartTiming(int settime);
    void Speedup();

    /// The names of shaders.
    std::string DarkShader = "hologram";
    std::string LightShader = "lit";

private:
    void CheckTime();
    void UseShader(const std::string& name);

    int time = 999999;
    Ref<Node> Obj;
    Ref<engine::Drawable> BuildingRender;
    Ref<Node> TimeObj, BuildingObj, DragBlockObj;

    FIELDS(DarkShader, LightShader, time);
};
