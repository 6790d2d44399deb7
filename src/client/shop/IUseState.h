#pragma once

/// An upper pane of the speed-up pop-up: it shows what the items below it will change.
class IUseState {
public:
    virtual ~IUseState() = default;
    /// Reads the shown value from the game state again and redraws.
    virtual void Refresh() = 0;
};
