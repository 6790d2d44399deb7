#pragma once

#include <string>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/shop/IUseState.h"
#include "core_api/records/BuffRecords.h"

namespace ui {
class Label;
}  // namespace ui

/// The pane of a running buff: its name and the time it has left.
class UI_UseStateBuffTime : public OverridableSceneBehaviour, public IUseState {
public:
    void SetStoreType(int Type);
    void Refresh() override;

private:
    void OnUpdate() override;

    Ref<ui::Label> m_LastTime;
    Maybe<BuffInfo> TargetBuffInfo;
    int TargetBuffType = 0;
    BuffData InfoBuffData;
    std::string ShowStr = "{0} - {1}";

    FIELDS(m_LastTime);
};
