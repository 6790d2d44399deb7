/*
 * Restarts the timeline on the component's own node when a left press hits that node; without a
 * main camera, or when the ray meets another node, nothing happens.
 */
#include "client/home/props/MpegPlay.h"

#include "client/core_bridge/Debuger.h"
#include "platform/animation/Timeline.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(MpegPlay);

void MpegPlay::OnFrame() {
    if (!engine::Input::Pressed(engine::MouseButton::Left)) return;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Maybe<engine::RayHit> hit =
        camera ? engine::CastRay(camera->ScreenRay(engine::Input::Pointer())) : std::nullopt;
    if (!hit || hit->node != GetNode()) return;

    Debuger::Log("ump replay");
    const Ref<engine::Timeline> ump = GetComponent<engine::Timeline>();
    // Stop comes first so that a press during playback starts the timeline over.
    ump->Stop();
    ump->Play();
}
