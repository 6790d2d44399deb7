#pragma once

#include <cstdint>
#include <string_view>

#include "core_api/records/MapRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// A line on what went wrong, with its day; with a place, a tap on the title goes there on the galaxy map.
class FailBlockScr : public engine::Component {
public:
    void SetUp(std::string_view title, std::string_view icon, std::string_view content, uint32_t time,
               const Maybe<UserMapInfo>& place);

private:
    void OnCreated() override;
    void OnTitleTap(Ref<Node>);

    Ref<ui::Label> TitleLabel, ContentLabel;
    Ref<ui::Sprite> icon;
    Ref<ui::Label> time;
    Maybe<UserMapInfo> m_Place;
};

/// A monster's state; what it shows comes from its waking alone.
class MonsterInfoBlockScr : public engine::Component {
public:
    void SetUp(const class BaseWarBattleReportPlayerMail&) {}

private:
    void OnCreated() override;

    Ref<Node> m_Titel;
    Ref<Node> m_Texture, m_NameLabel, m_Progress, m_Label, m_NumLabel, m_TitleLabel;
};
