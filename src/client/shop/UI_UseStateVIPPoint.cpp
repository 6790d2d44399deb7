/*
 * Shows the VIP level and the points towards the next one. ReadVip fetches the state for both
 * tests: the member version writes it to the pane's fields, which Refresh and the getters then
 * use, while the static one reads into locals. Until the first Refresh or member test, the fields
 * hold zeros.
 */
#include "client/shop/UI_UseStateVIPPoint.h"

#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/shop/SpeedUpParts.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_UseStateVIPPoint);

namespace {

constexpr TextId kHighestVip{102002004};

}  // namespace

namespace {

// True when the player is at the last row of a VIP table of more than one row.
bool ReadVip(uint16_t& lv, uint32_t& curexp, uint32_t& maxexp) {
    lv = 0;
    curexp = maxexp = 0;
    const int rows = SysPluginVip::GetVIPDataCount();
    uint32_t loginDays = 0, freeLoginPoint = 0, countDown = 0;
    bool hasFreePoint = false;
    // This call takes the maximum before the current points, the reverse of ReadVip's own order;
    // swapping them would turn the bar's fraction upside down.
    SysPluginVip::GetVipInfo(lv, maxexp, curexp, loginDays, freeLoginPoint, hasFreePoint, countDown);
    // Levels count from 0, so with 16 rows level 15 is the last. A table of one row or none gives
    // false.
    return rows - 1 > 0 && rows - 1 == lv;
}

}  // namespace

bool UI_UseStateVIPPoint::IsUpgradeToTheLargestVIP() {
    return ReadVip(lv, curexp, maxexp);
}

bool UI_UseStateVIPPoint::IsAtLastVipLevel() {
    // These locals hide the members' names and let the test run without a pane.
    uint16_t lv = 0;
    uint32_t curexp = 0, maxexp = 0;
    return ReadVip(lv, curexp, maxexp);
}

void UI_UseStateVIPPoint::Refresh() {
    // More than a test: the call also loads lv, curexp and maxexp, which both branches draw, so it
    // has to come first.
    if (IsUpgradeToTheLargestVIP()) {
        if (m_LabelLv) m_LabelLv->SetText(std::to_string(lv));
        if (m_LabelCurExp) m_LabelCurExp->SetText(Format::GetTextData(kHighestVip));
        // At the last level the bar is full whatever the points are.
        if (m_PointBar) m_PointBar->SetValue(1);
    } else {
        if (m_LabelLv) m_LabelLv->SetText(std::to_string(lv));
        if (m_LabelCurExp) {
            m_LabelCurExp->SetText(
                engine::Concat("[FFAE00]", Format::LongValueFormat(curexp), "[-]/", Format::LongValueFormat(maxexp)));
        }
        if (m_PointBar)
            m_PointBar->SetValue(maxexp > 0 ? static_cast<float>(curexp) / static_cast<float>(maxexp) : 1.f);
    }
    if (m_PointBar) DrawPrediction(m_PointBar, m_PointBar->Value());
}

void UI_UseStateVIPPoint::SetPredicValue(float value) {
    DrawPrediction(m_PointBar, value);
}
