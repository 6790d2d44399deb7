#pragma once

#include "platform/scene/Component.h"

struct GuildInfo;

/// The picker of a guild's emblem.
class UI_IconWindow : public engine::Component {
public:
    void SetUp();
    void Close();
    void RegisterOnClickCloseBtn(Action<> action);
    void RegisterOnClickConfirmBtn(Action<const std::vector<uint16_t>&> action);
    void SetCreateMode(bool isCreate);
    void PopUp(const GuildInfo& guild, int depth, int creditPrice);
};
