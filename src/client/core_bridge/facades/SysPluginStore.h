#pragma once

#include "platform/scene/Component.h"

/// The merit lottery and the travelling merchant.
class SysPluginStore : public engine::Component {
public:
    static bool GamePlayerIsOpenMerchant();
};
