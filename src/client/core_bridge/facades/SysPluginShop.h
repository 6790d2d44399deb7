/*
 * Declares a static trade call that takes a callback and returns a bool.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "platform/scene/Component.h"

/// The item stores.
class SysPluginShop : public engine::Component {
public:
    static bool Store_Trade(int group, int id, int count, int currency, OnRespNotifyCallBack_Int3 callback);
};
