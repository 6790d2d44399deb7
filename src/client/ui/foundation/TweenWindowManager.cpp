#include "client/ui/foundation/TweenWindowManager.h"

#include "client/content/loading/ResourcesLoader.h"
#include "platform/ui/tweeners/Tweeners.h"

TweenWindowManager& TweenWindowManager::Instance() {
    static TweenWindowManager instance;
    return instance;
}

// A main scene's load may destroy the template, so it is fetched again when it has gone.
Ref<Node> TweenWindowManager::Source() {
    if (!_SourceTweenPrefab) {
        _SourceTweenPrefab = ResourcesLoader::Instance()->GetAssetObject<Node>("Prefabs/System/TweenWindow");
    }
    return _SourceTweenPrefab;
}

Ref<ui::TweenAlpha> TweenWindowManager::GetTweenAlphaSetting() {
    return Source()->Child<ui::TweenAlpha>("Background");
}

Ref<ui::TweenScale> TweenWindowManager::GetTweenScaleSetting() {
    return Source()->Child<ui::TweenScale>("Content");
}
