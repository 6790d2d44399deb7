/*
 * Static helpers that add a captain icon under a parent node, or refill an icon that is already
 * there.
 */
#pragma once

#include <string_view>

#include "client/fleet/troops/UITroopInfoIconHero.h"

/// Makes the icons of captains.
class IconHeroCreator {
public:
    static constexpr std::string_view ICON_HERO_PREFAB_PATH = "UI/IconHero/IconHero";

    static Ref<Node> Create(int heroId, Ref<Node> parent, float size = 1);
    static void SetHeroInfo(Ref<UITroopInfoIconHero> iconHero, int heroId, int heroExp = 0);
};
