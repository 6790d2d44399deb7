#pragma once

#include "platform/scene/Component.h"

/// Registers the tech window's line layer. The cells draw their own lines, so the rest stays idle.
class TechLineManager : public engine::Component {
public:
    static inline Ref<TechLineManager> instance;

    void DrawLine(int /*techID*/) {}
    void CheckAndSetPivot(int /*techID*/) {}

private:
    void OnCreated() override { instance = this; }
};
