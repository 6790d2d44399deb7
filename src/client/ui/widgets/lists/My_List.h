#pragma once

#include <array>

#include "platform/scene/Component.h"

/// A carousel of seven objects. A sideways drag moves each on to the place, size and depth of its neighbour.
class My_List : public engine::Component {
public:
    float tweenTime = 0.3f;

    /// For the touch area's press and release.
    void _OnPress();
    void _OnRelease() { bTouch = false; }
    /// True moves left. Ignored during a move.
    void _OnDragList(bool direction);

private:
    static constexpr int kSlots = 7;
    static constexpr std::array kLayers{"Container", "Container/Btn/Img", "Container/Btn/Icon"};

    /// The look of one slot, and the slot that the object which began there is in now.
    struct MyInfo {
        int idx = 0;
        Vec3 Position;
        Vec3 Scale;
        std::array<int, kLayers.size()> depths{};
    };

    void OnCreated() override;
    void OnFrame() override;
    void MoveTo(const Ref<Node>& object, const MyInfo& slot) const;

    std::array<MyInfo, kSlots> ListObj_info;
    std::array<Ref<Node>, kSlots> ListObj;
    bool bTouch = false;
    Vec2 StartPosition;
    bool Rolling = false;
    FIELDS(tweenTime);
};
