#pragma once

#include "client/research/conditions/Condition_Module_Base.h"
#include "core_api/records/TechRecords.h"

/// Requires a technology's level.
class Condition_Module_Tech : public Condition_Module_Base {
public:
    void SetTechID(int techID);
    /// The callback gets the technology's id.
    void RegisterOnClickGoBtn(Action<int> callback) { OnClickGoBtn_ = std::move(callback); }
    void RefreshCondition() override;
    void OnClickGO() override;

private:
    int currTechID = -1;
    Maybe<TechData> currTechData;
    Action<int> OnClickGoBtn_;
};
