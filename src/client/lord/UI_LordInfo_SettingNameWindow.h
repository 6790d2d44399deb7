#pragma once

#include "client/lord/LordInfoChangeItem.h"
#include "platform/scene/Component.h"

/// Changes the lord's name or nickname.
class UI_LordInfo_SettingNameWindow : public engine::Component {
public:
    void InitObj();
    void Close();
    void SetUp(LordInfoChangeItem item);
};
