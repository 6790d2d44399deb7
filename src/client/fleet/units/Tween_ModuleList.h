#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Plays its children's pairs of play-tweens one child after another, round and round while it lives.
class Tween_ModuleList : public engine::Component {
public:
    void Action_1();
    void Finish_1();
    void Action_2() {}
    void Action_3() {}
    int Index() const { return _Index; }

private:
    void OnCreated() override;
    void OnStarted() override { Action_1(); }

    std::vector<Ref<Node>> _ObjectList;
    int _Index = 0;
};
