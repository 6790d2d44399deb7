#pragma once

/// What the ship factory window opens with.
class Factory_Ship_New_Panel_Static {
public:
    static inline int ListType = 1;
    /// The ship instance that the factory is to build more of when it opens; 0 for none.
    static inline int _instanceID = 0;

    /// Asks the factory to open on building ships of that class for the instance. False when it will not.
    static bool _Set_Jump_To_Make(int shipType, int instanceID);
};
