#pragma once

#include <string_view>

#include "client/core_bridge/records/TroopInfo.h"
#include "client/fleet/formation/FormatInfoHeroItemInfo.h"
#include "client/hud/TroopInfoEnums.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/scene/Component.h"

class UIIconMarchStatus;
class UITroopInfoIconHero;
namespace ui {
class HitBox;
class Label;
class Widget;
}  // namespace ui

/// A troop as an icon: its leading captain's portrait, the captain's level, the ship count, the march status and a
/// pick mark. Each layout (`IconTroopType`) places the parts after the content's "Data/Style{n}" children.
class UITroopInfoIconTroop : public engine::Component {
public:
    using IconTroopType = TroopInfoEnums::IconTroopType;
    using IconTroopObj = TroopInfoEnums::IconTroopObj;

    static constexpr std::string_view ICON_HERO_PREFAB_PATH = "UI/IconHero/IconHero";
    static constexpr std::string_view ICON_MARCH_STATUS_PREFAB_PATH = "UI/IconMarchStatus/UIIconMarchStatus";
    static constexpr std::string_view LV_DATA_PATH = "Lv/Data/Style{0}";
    static constexpr std::string_view HERO_DATA_PATH = "Hero/Data/Style{0}";
    static constexpr std::string_view STATUS_DATA_PATH = "Status/Data/Style{0}";
    static constexpr std::string_view PICK_DATA_PATH = "Pick/Data/Style{0}";
    /// The stand-ins for the captains of transport and scout troops.
    static constexpr int kTransportCaptain = 4001, kScoutCaptain = 4002;
    /// The crew shown for a troop without a captain of its own, such as a transport or a scout.
    static constexpr std::string_view kCrewPortrait = "icon_cmd_0028";

    void SetUp() { InitIconTroop(); }
    void InitIconTroop();
    void SetIconTroopType(IconTroopType iconTroopType);
    IconTroopType GetIconTroopType() const { return m_IconTroopType; }
    void SetIconTroopSize(Vec2 size);
    void LoadIconHero(const Maybe<TroopInfoPlugin>& troopInfo, bool isShowLv, bool isShowShipCount);
    /// Shows the troop's own first captain, with no stand-in for transport and scout troops.
    void RefreshIconHero(const Maybe<TroopInfoPlugin>& troopInfo, bool isShowLv, bool isShowShipCount);
    void LoadIconHero(int heroID, int heroLv, bool isShowAwakeFrame);
    void LoadIconHero(const FormatInfoHeroItemInfo& heroItemInfo);
    void RefreshIconHero(const FormatInfoHeroItemInfo& heroItemInfo);
    /// A negative total hides the count's text.
    void LoadIconHero_Step2(int heroID, bool isShowLv, int heroLv, bool isShowShipCount, int totalShipCount,
                            bool isShowAwakeFrame);
    void SetUpIconHero(const Ref<UITroopInfoIconHero>& iconHero, const Maybe<CaptainTypeData>& heroTypeData);
    void SetUpIconHeroAwake(const Ref<UITroopInfoIconHero>& iconHero, bool isShow, int quality);
    /// The stand-in portrait of a troop whose captain is unknown.
    void SetNoneHeroTroop();
    void ShowIconHeroGrayScale(bool isShow);
    void SetTypeSprte(FreeGoState freeGoState, bool isDead);
    void ShowBgIObj(bool isShow) { ShowIfPresent(m_BgObj, isShow); }
    void ShowLvObj(bool isShow) { ShowIfPresent(m_LvObj, isShow); }
    void ShowTroopCountObj(bool isShow) { ShowIfPresent(m_TroopCountObj, isShow); }
    /// Always shows it: every layout has its portrait.
    void ShowHeroObj(bool isShow);
    void ShowStatusObj(bool isShow) { ShowIfPresent(m_StatusObj, isShow); }
    void ShowPickObj(bool isShow) { ShowIfPresent(m_PickObj, isShow); }
    /// Shows the root at the layout's place, or hides it when the layout has none.
    void DetectData(const Ref<Node>& rootObj, IconTroopType iconTroopType, IconTroopObj iconTroopObj);
    Ref<Node> GetDataTransByStyle(IconTroopType iconTroopType, IconTroopObj iconTroopObj) const;
    Ref<Node> GetLvDataByStyle(IconTroopType type) const { return GetDataTransByStyle(type, IconTroopObj::LV); }
    Ref<Node> GetStatusDataByStyle(IconTroopType type) const { return GetDataTransByStyle(type, IconTroopObj::STATUS); }
    Ref<Node> GetPickDataByStyle(IconTroopType type) const { return GetDataTransByStyle(type, IconTroopObj::PICK); }
    Ref<UITroopInfoIconHero> GetIconHero() const { return m_IconHero; }
    const Maybe<TroopInfoPlugin>& GetTroopInfo() const { return m_SelectTroopInfo; }

private:
    /// Takes the captain as the one shown and shows its level; none when the tables do not know the captain.
    Maybe<CaptainTypeData> ShowHeroLevel(const FormatInfoHeroItemInfo& heroItemInfo);
    /// Makes the portrait once; empty when it cannot.
    Ref<Node> MakePortrait();
    void ShowLevel(int heroLv, bool isShowLv);

    Ref<Node> m_IconHeroPrefabObj;
    Ref<ui::Widget> m_IconTroopWidget;
    Ref<ui::HitBox> m_IconTroopBoxCollider;
    Ref<Node> m_BgObj;
    Ref<Node> m_LvObj, m_LvRootObj;
    Ref<ui::Label> m_LvNumLabel;
    Ref<Node> m_TroopCountObj;
    Ref<ui::Label> m_TroopCountNumLabel;
    Ref<Node> m_HeroObj, m_HeroRootObj, m_IconHeroObj;
    Ref<Node> m_StatusObj, m_StatusRootObj, m_IconMarchObj;
    Ref<UIIconMarchStatus> m_IconMarchStatus;
    Ref<Node> m_PickObj, m_PickRootObj;
    Maybe<TroopInfoPlugin> m_SelectTroopInfo;
    Maybe<FormatInfoHeroItemInfo> m_SelectHeroItemInfo;
    IconTroopType m_IconTroopType = IconTroopType::NULL_;
    Ref<UITroopInfoIconHero> m_IconHero;
};
