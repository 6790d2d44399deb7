#pragma once

/// The window of the factories' upgrades.
class Factory_Upgrade_Main {
public:
    /// The page that it opens on, 1 or 2; set before it is loaded.
    static inline int _Type = 1;
};
