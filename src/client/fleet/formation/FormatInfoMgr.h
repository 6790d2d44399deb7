#pragma once

#include "platform/base/Delegate.h"

/// The model behind the formation window.
class FormatInfoMgr {
public:
    static FormatInfoMgr& Instance();
    void SetUp();
};
