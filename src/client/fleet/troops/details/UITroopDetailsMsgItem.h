#pragma once

#include "client/fleet/troops/details/TroopDetailsGroup.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"

namespace ui {
class Label;
}

/// A line of text in a troop details list.
class UITroopDetailsMsgItem : public InfiniteItem2 {
public:
    /// The list's entry is a `Shared<Data>`.
    struct Data {
        int32_t m_MsgID = 0;
        TroopDetailsEnums::TroopDetailsMsgItemHeight m_TroopDetailsMsgItemHeight =
            TroopDetailsEnums::TroopDetailsMsgItemHeight::HEIGHT_1;
    };

    void SetUp() override;
    /// Outside the list.
    void SetUpMsgItem();
    /// Empty for an id below 1.
    void SetMsgLabel(int msgID);

private:
    void OnDataChange();

    Ref<ui::Label> m_MsgLabel;
};
