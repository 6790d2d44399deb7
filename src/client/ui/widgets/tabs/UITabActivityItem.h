#pragma once

#include "client/ui/widgets/tabs/UITabRightItem.h"
#include "platform/base/Maybe.h"

/// A tab whose class is an activity, and which shows that activity's picture. It can be tapped while it is chosen.
class UITabActivityItem : public UITabRightItem {
public:
    void SetUp() override;
    void SetTabClass(int classValue) override;
    void SetIsSelected(bool isSelected) override { Child("Btn/BgOn")->SetActive(isSelected); }

private:
    /// What the icon's slot takes of the tab's width, left of the title.
    static constexpr float kIconRoom = 52;

    void GiveTitleTheIconsRoom(bool give);

    /// The title's width and its place across, beside the icon.
    Maybe<Vec2> m_TitleBesideIcon{};
};
