#pragma once

#include "client/mail/report_views/BlockInfo.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class DetectReport;
class GuildFlag;
class Lord_Head;

/// The scouted target: its lord, guild flag or building, name and place, and its force field; or, as a second line,
/// the base's defence centre.
class BlockDetectBasicInfo : public BlockInfo {
public:
    void SetUp(const DetectReport& report, bool isDefCenter);
    void Release() override;

    Ref<Node> m_LordLoc, m_GuildFlagLoc;
    Ref<ui::Label> m_PlayerNameLabel, m_HeroNameLabel, m_MapLabel, m_DefenseHubLabel, m_DHDurabilityLabel,
        m_DHDurabilityValueLabel;
    Ref<ui::Sprite> m_IconBuildingSrite;
    FIELDS(m_LordLoc, m_GuildFlagLoc, m_PlayerNameLabel, m_HeroNameLabel, m_MapLabel, m_DefenseHubLabel,
           m_DHDurabilityLabel, m_DHDurabilityValueLabel, m_IconBuildingSrite);

private:
    void ShowPlace(const DetectReport& report);
    Ref<Lord_Head> m_lordIcon;
    Ref<GuildFlag> m_guildFlag;
};
