#pragma once

#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Maybe.h"

namespace ui {
class Label;
}
class ButtonEvent;

/// The row that invites the player to join: a rally, or a reinforcement team.
class UITroopDetailsTapToJoinItem : public InfiniteItem2 {
public:
    /// The list's entry is a `Shared<Data>`.
    struct Data {
        Action<> m_OnClickTapToJoinItemCallback;
        /// None for a reinforcement.
        Maybe<RallyInfo> m_RallyInfo;
    };

    /// In the list.
    void SetUp() override;
    /// Outside the list; give it the action with `RegisterOnClickTapToJoinItemCallback`.
    void SetUpTapToJoinItem();
    void RegisterOnClickTapToJoinItemCallback(Action<> callback) { OnClickTapToJoinItemCallback = callback; }
    void OnClickTapToJoinBtn();

private:
    void OnDataChange();
    void InitTapToJoinItem();
    void InitTapToJoinBtn();

    Ref<ButtonEvent> m_TapToJoinBtn;
    Ref<ui::Label> m_TapHintLabel;
    Maybe<RallyInfo> m_SelectRallyInfo;
    Action<> OnClickTapToJoinItemCallback;
};
