#pragma once

#include "platform/scene/Component.h"

/// The item store.
class SV_Crest_Store : public engine::Component {
public:
    static constexpr int KIND_SHOP = 1;

    void ClickType(int index, int itemID);
    int CurStoreKind = 0;
};
