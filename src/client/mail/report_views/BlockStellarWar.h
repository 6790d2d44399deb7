#pragma once

#include "client/mail/report_views/BlockInfo.h"
#include "platform/base/Shared.h"

namespace ui {
class Button;
class Label;
}  // namespace ui
class StellarWarReportBase;

/// The body of a stellar-war report: each side's ships and best scorer, who won, and the button that plays the war.
class BlockStellarWar : public BlockInfo {
public:
    void SetUp(const Shared<StellarWarReportBase>& report);

    Ref<ui::Label> m_AtkShips, m_DefShips, m_AtkBest, m_DefBest, m_Result;
    Ref<ui::Button> m_BtnWar;
    FIELDS(m_AtkShips, m_DefShips, m_AtkBest, m_DefBest, m_Result, m_BtnWar);
};
