#pragma once

#include "platform/scene/Component.h"

/// The public facts of a guild.
class AllianceInfoWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
    void OpenUI(int aGuildID);
};
