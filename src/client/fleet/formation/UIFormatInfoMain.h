#pragma once

#include "platform/scene/Component.h"

enum class RallyTimeType;

struct ReinforceInfo;

struct RallyInfo;

struct FreeGoInfo;

/// The window in which a march's captains and ships are chosen.
class UIFormatInfoMain : public engine::Component {
public:
    void SetUp();
    void SetFreeGoInfo(Shared<FreeGoInfo> order);
    void SetRallyInfo(int64_t targetID, RallyTimeType rallyTimeType);
    void SetRallyInfo(const RallyInfo& rally);
    void SetReinforceInfo(Shared<ReinforceInfo> reinforcement);
    static inline Ref<UIFormatInfoMain> Instance;
    bool g_IsCurrShowHint = false;
};
