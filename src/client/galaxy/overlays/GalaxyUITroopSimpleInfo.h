#pragma once

#include "core_api/records/GuildRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class GuildFlag;
namespace ui {
class Label;
}

/// The smallest part of a march overlay: the owner's name in the side's colour, with the rally's guild flag.
class GalaxyUITroopSimpleInfo : public engine::Component {
public:
    void SetUp();
    void Show(const MarchObjectData& march);
    /// Without a guild the flag stays as it is.
    void ShowGuildFlag(const Maybe<GuildInfo>& guild);
    void ClearGuildFlag();
    void Hide();

private:
    Ref<ui::Label> m_PlayerNameLabel;
    Ref<Node> m_GuildFlagParent;
    Ref<GuildFlag> m_GuildFlag;
};
