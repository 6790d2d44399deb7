#pragma once

#include "client/ui/widgets/tabs/UITabRightItem.h"

/// A tab whose class is an activity, and which shows that activity's picture. It can be tapped while it is chosen.
class UITabActivityItem : public UITabRightItem {
public:
    void SetUp() override;
    void SetTabClass(int classValue) override;
    void SetIsSelected(bool isSelected) override { Child("Btn/BgOn")->SetActive(isSelected); }
};
