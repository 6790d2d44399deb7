#pragma once

#include <map>

#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

/// A gift box on offer, and until when.
struct TriggeredBoxInfo {
    int m_TriggerID = 0;
    int m_ExpiredTime = 0;
};

/// Keeps the gift boxes that are offered for a while.
class TriggeredBoxMgr {
public:
    static TriggeredBoxMgr& Instance();
    void SetUp();

    /// Reads the offers from the core again.
    void DetectTriggeredBoxList();
    /// By trigger id.
    const std::map<int, TriggeredBoxInfo>& GetTriggeredBoxInfoMap() const;
    int GetTriggeredBoxCount() const;
    Maybe<TriggeredBoxInfo> GetTriggeredBoxInfoByTriggerID(int triggerID) const;
    /// The one action that opens an offer's window.
    void RegisterOnShowTriggeredBoxWindowCallback(Action<const TriggeredBoxInfo&> callback);
};
