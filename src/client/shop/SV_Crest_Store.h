#pragma once

#include "platform/scene/Component.h"

/// The item store.
class SV_Crest_Store : public engine::Component {
public:
    static constexpr int KIND_ITEMPACKAGE = 0, KIND_SHOP = 1;

    /// The open store; empty while it is closed.
    static inline Ref<SV_Crest_Store> instance;
    static Ref<SV_Crest_Store> Instance() { return instance; }

    void ClickType(int index, int itemID);
    int CurStoreKind = 0;
};
