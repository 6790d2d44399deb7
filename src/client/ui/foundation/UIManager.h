#pragma once

/// The stack of open pop-ups, which the back key closes from the top.
class UIManager {
public:
    static UIManager& Instance();

    void Initialize();
    void Release();
    int Count();
    bool EnableEscape = true;
};
