#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Node.h"

/// The stack of open pop-ups, which the back key closes from the top.
class UIManager {
public:
    static UIManager& Instance();

    void Initialize();
    void Release();
    int AddUI(Ref<Node> uiGamoObj, Action<> CloseCallback, bool includeUnActive = false);
    void RemoveUI(Ref<Node> uiGamoObj, bool invokeCallback);
    int Count();
    bool EnableEscape = true;
};
