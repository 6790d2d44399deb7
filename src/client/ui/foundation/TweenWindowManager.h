#pragma once

#include "platform/scene/Node.h"

namespace ui {
class TweenAlpha;
class TweenScale;
}  // namespace ui

/// Serves the fade and the scale with which every pop-up opens, from the template "Prefabs/System/TweenWindow".
class TweenWindowManager {
public:
    static TweenWindowManager& Instance();

    Ref<ui::TweenAlpha> GetTweenAlphaSetting();
    Ref<ui::TweenScale> GetTweenScaleSetting();

private:
    Ref<Node> Source();

    Ref<Node> _SourceTweenPrefab;
};
