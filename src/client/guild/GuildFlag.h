#pragma once

#include <span>

#include "platform/scene/Component.h"

class GuildIcon;
namespace ui {
class Sprite;
}

/// A guild's badge on a flag whose two pieces take the guild's colour. Map labels take theirs from the shared pool.
class GuildFlag : public engine::Component {
public:
    static constexpr std::string_view kPrefabPath = "prefabs/Guild/GuildIcon/GuildFlag";

    /// Under the parent, set up and shown.
    static Ref<GuildFlag> Create(Ref<Node> parent);
    /// The same, but the flag's own rather than the pool's, for a window that outlives the scenes: the pool destroys
    /// its flags, those in use too, when the main scene changes.
    static Ref<GuildFlag> CreateLasting(Ref<Node> parent);
    /// Without `destroy` it goes back to its pool.
    static void Clear(Ref<GuildFlag> flag, bool destroy);
    /// Loads what the first flag that a scene shows would: the badges' masks, read from their files (6 to 8 ms of the
    /// main thread on the loaded machine of 15 cores), and a flag parked in the pool. For a scene's opening.
    static void WarmUp();
    /// Once; later calls do nothing.
    void SetUp();
    /// The badge from entries 0 to 3, the flag's colours from entry 4.
    void SetGuildIconInfo(std::span<const uint16_t> icon);

private:
    Ref<GuildIcon> m_GuildIcon;
    Ref<ui::Sprite> m_BigBg, m_SmallBg;
    bool m_IsInit = false;
};
