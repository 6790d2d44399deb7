#pragma once

#include "platform/scene/Component.h"

/// A tool for looking at a model from all sides: each release of the space key turns it by `angle`.
class AngleRotate : public engine::Component {
public:
    Vec3 angle;

private:
    void OnFrame() override;

    FIELDS(angle);
};

/// Keeps one node of its own alive when its node is destroyed, by letting go of it first.
class ChildSaver : public engine::Component {
public:
    Ref<Node> saveObj;

protected:
    void OnDestroyed() override;

private:
    FIELDS(saveObj);
};
