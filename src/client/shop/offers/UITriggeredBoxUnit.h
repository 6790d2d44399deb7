#pragma once

#include <map>
#include <string>

#include "platform/scene/Component.h"

struct TriggeredBoxInfo;

/// The offer that a unit of the HUD's column carries; its node is named by the offer's trigger id.
class UITriggeredBoxItem : public engine::Component {};

/// One offer of the HUD's right column.
class UITriggeredBoxUnit : public engine::Component {
public:
    void SetUp();
    /// Called when the column must count its offers again.
    void RegisterOnRefreshTriggeredBoxUnitListCallback(Action<> callback);
    void SetIcon(const std::string& iconName);
    void SetSelectTriggeredBoxInfo(const TriggeredBoxInfo& info);
    /// Names the inner item's node.
    void SetName(const std::string& name);
    void SetTimer(int expiredTime);
    void ShowTriggeredBoxUnit(bool show);
};

/// The entry that stands for every offer when they do not fit beside the column's icons.
class UITriggeredBoxSet : public engine::Component {};
