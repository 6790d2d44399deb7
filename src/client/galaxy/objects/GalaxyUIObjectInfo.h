#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "client/content/pooling/ObjectPoolBase.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/galaxy/GalaxyMain.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Maybe.h"

class GalaxyUIObjectBattleInfo;
class GalaxyUnitBeh;
class GuildFlag;
class UIIconMarchStatus;
class UITroopInfoIconHero;
class UI_3DAnchor;
namespace ui {
class Atlas;
class Label;
class Picture;
class ProgressBar;
class Sprite;
class TweenAlpha;
class TweenPosition;
}  // namespace ui

/// The pooled name plate over a map object, a base or a march: its name with the guild's tag and flag, the icon that
/// stands in for the model far out, a level badge, a row of status badges, and the parts that change by the second
/// (an occupation countdown, a guild star's yield, bookmark marks and a battle block). It reads only the record it was
/// given and what the facades and the scene say about it. Zoom level 1 is the nearest, 4 the farthest.
///
/// A pooled plate serves many objects one after another, so binding a record forgets the guild flag and the stellar
/// record of the object before it.
class GalaxyUIObjectInfo : public ObjectPoolBase {
public:
    static constexpr std::string_view PREFAB_PATH = "prefabs/NewGalaxy/GalaxyUIObjectInfo";
    static constexpr std::string_view ICON_ATLAS_PATH = "UI/BigMap/BigMapObject_Atlas";
    static constexpr std::string_view ICON_HERO_PATH = "UI/IconHero/IconHero";
    static constexpr std::string_view ICON_GUILD_TERRITORY_INFO_PATH = "prefabs/NewGalaxy/GuildTerritoryInfo";
    static constexpr std::string_view ICON_COMMON_HINT_MARKHINT = "UI/Common/Hint/MarkHint";

    static constexpr Color Color_My_Occupy = Color::Bytes(54, 142, 204, 255);
    static constexpr Color Color_Enemy_Occupy = Color::Bytes(207, 55, 55, 255);

    void SetUp() override;

    // Binding and placing, by the map-object creator.

    /// A record keeps the guild flag that the plate shows until the next `Refresh` says which it shows.
    void SetData(const ::MapObjectData& data);
    void SetData(const MapPlayerData& data);
    void SetData(const MarchObjectData& data);
    /// Forgets the records, the row, the guild flag and the stellar record, and zeroes the offsets.
    void Clear();
    void SetAnchor(Ref<Node> target);
    void SetOffsetX(float offset);
    void SetOffsetY(float offset);
    /// Lays the plate out for a zoom level; with `isTween` its parts fade, otherwise they switch at once.
    void Refresh(int zoomLevel, bool isTween);
    /// Whether the plate of a base or a static object was last laid out for this zoom level with everything that
    /// Refresh reads beyond its record as it is now, so that refreshing it with the same record would change nothing.
    /// `cellView`, when given, is the map's view of the plate's cell, which spares looking it up.
    bool ShowsCurrent(int zoomLevel, const Ref<GalaxyUnitBeh>& cellView = nullptr) const;
    /// Hides its parts at once and goes back to the pool.
    void OnRecovery();
    /// Its frame hook sleeps while the plate is held out of sight with nothing to count down, and its parts are scaled
    /// for the map's zoom; this wakes it, for a change that it did not make itself.
    void Wake();

    /// Changes whenever any plate's record is set or forgotten, so that whoever last set them may trust what it set.
    static uint64_t RecordsVersion() { return s_RecordsVersion; }

    const Maybe<::MapObjectData>& MapObject() const { return m_MapObjectData; }
    const Maybe<MapPlayerData>& MapPlayer() const { return m_MapPlayerData; }
    const Maybe<MarchObjectData>& March() const { return m_MarchObjectData; }
    const Maybe<StellarInfo>& HeldStellarInfo() const { return m_StellarInfo; }

    // Show rules and texts.

    bool IsShowName(int zoomLevel) const;
    bool IsShowIcon(int zoomLevel) const;
    bool IsShowLevel(int zoomLevel) const;
    bool IsShowType(int zoomLevel, const Ref<GalaxyUnitBeh>& cellView = nullptr) const;
    bool IsShowBattle(int zoomLevel) const { return zoomLevel < 2; }
    bool IsShowIndividualBookMark(int zoomLevel) const;
    static bool CheckShowSingleInfo(bool active, const Ref<Node>& target, const Ref<ui::TweenAlpha>& tween);
    std::string GetShowName(int zoomLevel) const;
    /// The guild that holds the object's cell, builds there or owns the building there; 0 for none.
    uint32_t GetMapObjectGuildID(const Maybe<::MapObjectData>& data) const;
    static Color GetMapEnemyColor(int rowID);
    static Color GetMapResourceColor(int rowID);
    Color GetNameColor() const;
    Color GetIconColor() const;

    // Parts.

    void SetName(const std::string& name, Color color);
    void SetIcon(const std::string& prefabName, float height, Vec3 scale, Color color);
    void SetLevel(int level);
    void SetType(int zoomLevel);
    void RefreshInfoPos(bool nameShown, bool iconShown, bool levelShown);
    /// With none it gives the flag back to its pool; the flag it shows already is kept as it is.
    void RefreshNameFlag(Maybe<std::span<const uint16_t>> icon);
    void ShowHeroIcon(const MarchObjectData& march);
    void HideHeroIcon();

    // Occupation, territory, bookmarks and battle.

    void OccupatProgressUpdate();
    void OccupatProgressUpdate_MarchObjectData();
    void GuildTerritoryUpdate();
    /// Entries 1 to 3 of the group's designer list: how often, how long and how long to occupy, in seconds.
    static void SetStellarModulusTime(int group, int& frequencyTime, int& durationTime, int& occupyTime);
    void ToggleOccupatBar(bool show);
    void SetOccupatBarValue(float value, const std::string& label);
    void SetOccupatBarColor(Color color);
    void RefreshGuildTerritoryObj(const Maybe<::MapObjectData>& data, const Maybe<ObjectData>& row, int zoomLevel);
    /// `spriteName` is an item icon.
    void SetGuildTerritoryInfo(const std::string& text, const std::string& spriteName);
    void TweenGuildTerritory(const Ref<Node>& popUp);
    Maybe<BookMarkInfo> GetIndividualBookMarkInfo() const;
    static Maybe<BookMarkInfo> GetIndividualBookMarkInfo(int mapID, int x, int y);
    void ShowIndividualBookMarkInfo(int zoomLevel);
    void ShowGuildBookMarkInfo(int zoomLevel);
    void RefreshBattle(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor, uint32_t originalArmor,
                       const std::vector<uint32_t>& captainDataIDs);
    void PlayFirstSkillEffect();
    void PlaySecondSkillEffect();
    void StopBattle();

    /// Map (world) id of the object; -1 until the creator sets it.
    int MapId = -1;
    Ref<GalaxyUnitBeh> m_GalaxyUnitBeh;
    Ref<Node> m_MarkHintParent;

    /// Seconds between two yield pop-ups of a guild star.
    float GUILD_TERRITORY_TWEEN_TIME = 0;

private:
    void OnUpdate() override;
    /// Scales and places the icon, the type badge and the texts for the zoom.
    void ScaleByZoom();
    void OnLateUpdate() override;
    void Bind();
    /// The zoom level of the scene, or 1 without one.
    static int CurrZoomLevel();
    static float ZoomValue(float nearValue, float farValue, int minZoomLevel, int maxZoomLevel);
    int ObjectType() const;
    /// The cell of the bound base or object, in the plate's map.
    bool GetCell(int& x, int& y) const;
    int64_t CurrentCellKey(int x, int y) const;
    void SwitchElement(bool show, const Ref<Node>& element, const Ref<ui::TweenAlpha>& tween, bool isTween);
    Ref<ui::TweenAlpha> AlphaOf(const Ref<Node>& node) const;

    Ref<ui::Atlas> m_BigMapObjectAtlas;
    Ref<UI_3DAnchor> m_3DAnchor;
    Ref<ui::TweenAlpha> m_NameTween, m_LevelTween, m_PlayerIconTween, m_IconTween, m_TypeTween;
    Ref<Node> m_InfoObj;
    Ref<Node> m_NameObj;
    Ref<ui::Label> m_NameLabel;
    Ref<Node> m_NameFlagParent;
    Ref<Node> m_LevelObj;
    Ref<ui::Label> m_LevelLabel;
    Ref<ui::Sprite> m_LevelSprite;
    Ref<Node> m_PlayerIconObj;
    Ref<Node> m_IconObj;
    Ref<ui::Sprite> m_IconSprite;
    Ref<Node> m_TypeObj;
    Ref<ui::Sprite> m_TypeBgSprite, m_TypeIconSprite;
    Ref<Node> m_TypeHeroUnit;
    Ref<UITroopInfoIconHero> m_TypeHeroIcon;
    Ref<UIIconMarchStatus> m_TypeMarchStatusIcon;
    Ref<Node> m_BattleObj;
    Ref<ui::TweenAlpha> m_BattleTween;
    Ref<GalaxyUIObjectBattleInfo> m_BattleInfo;
    PrefabInfo m_TempPrefabInfo;
    Maybe<ObjectData> m_CurrObjectData;
    Maybe<::MapObjectData> m_MapObjectData;
    Maybe<MapPlayerData> m_MapPlayerData;
    Maybe<MarchObjectData> m_MarchObjectData;
    std::string m_CurrIconAtlasPath;
    Vec3 m_CurrDataScale{1, 1, 1};
    /// The stellar record that counts down here, and the core's record that it was last compared with.
    Maybe<StellarInfo> m_StellarInfo;
    Maybe<StellarInfo> m_LastReadStellarInfo;
    Ref<Node> m_OccupatBarObj;
    Ref<ui::Label> m_OccupatLabel;
    Ref<ui::ProgressBar> m_OccupatProgressBar;
    Ref<ui::Sprite> m_OccupatSprite;
    Ref<Node> m_GuildTerritoryParent;
    Ref<Node> m_GuildTerritoryInfo;
    Ref<ui::TweenAlpha> m_GuildTerritoryAlphaTween;
    Ref<ui::TweenPosition> m_GuildTerritoryPosTween;
    Ref<ui::Label> m_GuildTerritoryLabel;
    /// The item that the star yields.
    Ref<ui::Picture> m_GuildTerritorySprite;
    float m_GuildTerritoryTime = 0;
    double m_GuildTerritoryRealtime = 0;
    /// What the parts were last scaled and placed for by the zoom, in OnUpdate; forgotten whenever anything else
    /// changes them, so that they are scaled again.
    struct MapPose {
        bool hasMap = false;
        std::pair<int, int> zoom;
        bool tutorial = false;
        bool operator==(const MapPose&) const = default;
        uint64_t Token() const;
    };
    struct ZoomPose {
        MapPose map;
        bool icon = false;
        bool type = false;
        bool operator==(const ZoomPose&) const = default;
    };
    static MapPose CurrentMapPose();
    static bool MapPoseStill(uint64_t token);
    /// Whether its frame hook may sleep while the map's pose stays as it is.
    bool CanSleep(const MapPose& map) const;
    /// Forgets the pose the parts were scaled for, so that the next frame scales them again.
    void ScaleAgain();
    /// All that `Clear` forgets but the guild flag.
    void ForgetRecords();
    static inline uint64_t s_RecordsVersion = 0;

    /// What Refresh reads, for a base or a static object, beyond its record, the row and the zoom
    /// (GalaxyUIObjectInfo_Inputs.cpp): a change to Refresh that reads something more adds it here.
    struct Inputs {
        int zoom = 0;
        bool name = false, icon = false, level = false, type = false;
        std::string shownName;
        Color nameColor, iconColor;
        Maybe<std::array<uint16_t, 6>> flag;
        int bookmarkPage = -1;
        bool fire = false;
        int64_t gatherer = -1;
        bool gathererAlly = false;
        uint32_t buildingFlag = 0;
        Maybe<MarchObjectData> occupant;
        int occupantLeadState = -1;
        bool territory = false;
        bool operator==(const Inputs&) const;
    };
    Inputs ReadInputs(int zoomLevel, const Ref<GalaxyUnitBeh>& cellView = nullptr) const;
    /// The map's view of the cell of the key: `known` when given, as the caller vouches.
    static Ref<GalaxyUnitBeh> CellView(int64_t key, const Ref<GalaxyUnitBeh>& known);
    /// The guild whose flag stands before the name, as Refresh chooses it.
    Maybe<GuildInfo> NameGuild(bool nameShown) const;
    Maybe<Inputs> m_RefreshedWith;

    Maybe<ZoomPose> m_ScaledFor;
    Ref<GuildFlag> m_NameGuildFlag;
    std::vector<uint16_t> m_NameFlagIcon;
    Ref<Node> m_MarkHint;
    Ref<Node> m_GuildBookMarkBindTarget;
    float timer_f = 0;
};
