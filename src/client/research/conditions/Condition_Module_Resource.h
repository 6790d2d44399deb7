#pragma once

#include "client/research/conditions/Condition_Module_Base.h"

/// Requires an amount of a resource. It adds a shortfall to the speed-up pop-up's list, which its go button opens.
class Condition_Module_Resource : public Condition_Module_Base {
public:
    /// `type` is a `ResourceType`.
    void SetResourceType(int type, int needValue);
    int GetCurrNeedValue() const { return currNeedValue; }
    /// Asked anew.
    int GetCurrHaveValue() const;
    void RegisterClosePopSpeedup(Action<> callback) { _OnClosePopSpeedup = std::move(callback); }
    void RefreshCondition() override;
    bool GetCanCompleteUseGem() const override { return true; }
    void OnClickGO() override;

private:
    /// The row's place in the pop-up's list, where it is added if need be.
    int ListShortfall() const;

    int currType = 0;
    int currNeedValue = -1;
    int currHaveValue = 0;
    Action<> _OnClosePopSpeedup;
};
