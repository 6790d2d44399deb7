/*
 * A scene component that other code reaches through one shared static reference.
 */
#pragma once

#include "platform/scene/Component.h"

/// The guild's store.
class SV_Crest_Guild_Store : public engine::Component {
public:
    static inline Ref<SV_Crest_Guild_Store> instance;
    void BackPrevPage_();
};
