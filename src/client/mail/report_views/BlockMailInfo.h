#pragma once

#include <string_view>

#include "client/mail/report_views/BlockInfo.h"

namespace ui {
class Label;
}

/// The line above each fight of a battle report: when it was, and where.
class BlockMailInfo : public BlockInfo {
public:
    void SetUp(std::string_view time, std::string_view place);
    void Release() override { SetUp("", ""); }

    Ref<ui::Label> m_Time, m_Map;
    FIELDS(m_Time, m_Map);
};

/// The loot of a battle. Nothing shows it yet: its set-up leaves it as its template made it.
class BlockMailBattleLoot : public BlockInfo {
public:
    void SetUp() {}
};
