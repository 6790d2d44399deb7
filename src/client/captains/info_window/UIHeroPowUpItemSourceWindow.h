#pragma once

#include "platform/scene/Component.h"

/// Where the items that improve a captain come from.
class UIHeroPowUpItemSourceWindow : public engine::Component {
public:
    enum class SourceType { STAR_UPGRADE, SKILL_UPGRADE };

    void SetUp();
    void Close();
    void SetupGoToObjs(SourceType aSourceType, int aCaptionID, int aTopIconItemID, Action<> aSetBackCallback);
};
