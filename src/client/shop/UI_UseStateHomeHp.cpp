/*
 * Refresh reads both figures again, draws them and only then decides whether to close.
 */
#include "client/shop/UI_UseStateHomeHp.h"

#include "client/core_bridge/PlayerData.h"
#include "client/home/defence/Def_Shell_GameLogic.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_UseStateHomeHp);

namespace {

constexpr TextId kHitPoints{1104};

}  // namespace

void UI_UseStateHomeHp::Refresh() {
    curValue = PlayerData::GetDefCenterHP();
    maxValue = Def_Shell_GameLogic::_MaxHP;
    if (m_LabelValue)
        m_LabelValue->SetText(Format::Fill("{0} {1}/{2}", Format::GetTextData(kHitPoints), curValue, maxValue));
    // A maximum of 0 gives a full bar instead of a division by zero.
    if (m_ValueBar)
        m_ValueBar->SetValue(maxValue > 0 ? static_cast<float>(curValue) / static_cast<float>(maxValue) : 1.f);
    // Runs at each Refresh that finds the points whole. The callback may still be empty when
    // OnAwakeMe refreshes.
    if (curValue >= maxValue && CloseCallback) CloseCallback();
}
