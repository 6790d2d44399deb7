#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Widget;
}

/// The kinds of block that a mail or report body is built of; each is the index of its template in the block stack.
enum class BlockID {
    Banner,
    MailTextContent,
    BattleStatistics,
    MailItem,
    MailBattleInfo,
    MailBattleLoot,
    MiningResource,
    MailDetectBasicInfo,
    MailDetectResources,
    MailDetectTitle,
    MailDetectTroop,
    MailDetectTroopDetail,
    StellarWar,
    Debug,
    Max
};

/// The base of one block of a body. Its widget's height is the room the block takes in the stack, and whether that
/// widget lies inside the scroll view decides whether the block is shown. The stack lays blocks out by their centre.
class BlockInfo : public engine::Component {
public:
    /// Runs when the block goes back to its pool: a kind forgets what it showed.
    virtual void Release() {}

    Ref<ui::Widget> BaseWidget;
    BlockID m_BlockID = BlockID::Max;

    FIELDS(BaseWidget);
};
