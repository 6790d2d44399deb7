/*
 * Turns a troop's state into a sprite name and shows it on one child sprite. SetUp finds that
 * sprite and hides it, so it runs before Show, Hide or SetDepth. Show picks the name, swaps the
 * sprite and only then enables it.
 */
#include "client/ui/widgets/icons/UIIconMarchStatus.h"

#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UIIconMarchStatus);

void UIIconMarchStatus::SetUp() {
    m_StatusIcon = Child<ui::Sprite>("Icon");
    Hide();
}

void UIIconMarchStatus::Show(FreeGoState state, bool isDead) {
    m_StatusIcon->SetSprite(GetStatusIconName(state, isDead));
    m_StatusIcon->SetEnabled(true);
}

void UIIconMarchStatus::SetDepth(int depth) {
    StackFrom(depth, {GetComponent<ui::Widget>(), m_StatusIcon});
}

std::string UIIconMarchStatus::GetStatusIconName(FreeGoState state, bool isDead) {
    using enum FreeGoState;
    switch (state) {
        case IN_HOME: return "troops_icon_1010";
        case IN_CAMP:
        case IN_BARBARIAN_IDLE: return "troops_icon_1001";
        case IN_MINING:
        case IN_CORE: return "troops_icon_1005";
        case IN_BARBARIAN:
        case IN_PLAYER:
        case IN_PLAYERHOME:
        case IN_BARBARIAN_ATTACK:
        case IN_BAR_BASE:
        case IN_STAR:
        case IN_LEAGUE_BASE:
        case IN_LEAGUE_SATEL:
        case IN_GATE: return "troops_icon_1003";
        case IN_RALLY_JOIN: return "troops_icon_1008";
        case IN_SUPPORT: return "troops_icon_1012";
        // The dead flag counts only here: GO_HOME gives 1009 for a dead troop and 1002 for a
        // living one, while IN_MINING gives 1005 either way.
        case GO_HOME: return isDead ? "troops_icon_1009" : "troops_icon_1002";
        case GO_TRANSPORT:
        case IN_TRANSPORT: return "troops_icon_1011";
        case GO_SCOUT:
        case IN_SCOUT: return "troops_icon_1006";
        // A state with no case of its own still gets a sign.
        default: return "troops_icon_1004";
    }
}
