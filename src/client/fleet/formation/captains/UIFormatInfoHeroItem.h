/*
 * Declares a list row that is made ready in two steps: InitHeroItem, or SetUp, which does the
 * same, finds the child nodes, and SetHeroItemInfo then stores a record and draws it. The stored
 * record is what a click hands to the registered callback, so the owner registers that callback
 * before the row can be tapped.
 */
#pragma once

#include <string_view>
#include <vector>

#include "client/fleet/formation/FormatInfoEnums.h"
#include "client/fleet/formation/FormatInfoHeroItemInfo.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UITroopInfoIconTroop;

/// One captain in a list: the portrait icon, a bar of five stars and, for a captain not yet recruited, the medals
/// held. Besides the formation window, the captain list, the recruitment result and the base shield picker use it.
class UIFormatInfoHeroItem : public engine::Component {
public:
    static constexpr std::string_view ICON_TROOP_PATH = "UI/IconHero/IconTroop";
    static constexpr int STAR_MAX_COUNT = 5;
    static constexpr std::string_view STAR_LIGHT_SPRITE_NAME = "favorite01";
    static constexpr std::string_view STAR_DARK_SPRITE_NAME = "favorite02";

    void SetUp() { InitHeroItem(); }
    void InitHeroItem();
    void SetHeroItemInfo(const Maybe<FormatInfoHeroItemInfo>& heroItemInfo);
    void SetIndexOfHeroList(int index) { m_IndexOfHeroList = index; }
    // Gives 0 for a row that has no record yet.
    int GetHeroID() const { return m_HeroItemInfo ? m_HeroItemInfo->m_DataID : 0; }
    void SetHeroItemStar(int starCount);
    static void LoadHeroStar(const Ref<ui::Sprite>& sprite, FormatInfoEnums::HeroStarStatus status);
    void ShowPick(bool isShow);
    void ShowUpArrowObj(bool show);
    void ShowSummonObj(bool show);
    void ShowMedalObj(bool show);
    void SetMedalNum(int currNum, int maxNum);
    void DetectSummonOrMedalEnough(const FormatInfoHeroItemInfo& heroItemInfo);
    void LoadIconTroop(const Ref<Node>& parent, const FormatInfoHeroItemInfo& heroItemInfo);
    // Needs the icon that LoadIconTroop makes; SetHeroItemInfo calls it only once m_IconTroop is
    // set.
    void RefreshIconTroop(const FormatInfoHeroItemInfo& heroItemInfo);
    void RegisterOnSetSelectHeroCallback(Action<FormatInfoHeroItemInfo> callback) {
        OnSetSelectHeroCallback = std::move(callback);
    }
    void OnClickHeroItemBtn();
    static void CheckIsCurrShowHint();

private:
    Ref<Node> m_IconTroopPrefab;
    Ref<UITroopInfoIconTroop> m_IconTroop;
    Ref<ui::Sprite> m_StarBg;
    // Holds only the star sprites found under the row, in order, so it may be shorter than
    // STAR_MAX_COUNT and loops go by its size.
    std::vector<Ref<ui::Sprite>> m_StarIconList;
    Ref<Node> m_UpArrowObj, m_SummonObj, m_MedalObj;
    Ref<ui::Label> m_SummonHintLabel, m_MedalNumLabel;
    int m_IndexOfHeroList = 0;
    // Stays empty until SetHeroItemInfo is given a record; an empty argument leaves the last one
    // in place.
    Maybe<FormatInfoHeroItemInfo> m_HeroItemInfo;
    Action<FormatInfoHeroItemInfo> OnSetSelectHeroCallback;
};
