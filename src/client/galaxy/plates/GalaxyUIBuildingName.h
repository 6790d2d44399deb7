/*
 * Declares the plate component together with the timings, colours and sprite names it draws with.
 * The host calls a content setter and a form method, in either order, since content goes to both
 * forms and the form methods only change visibility. Private state divides into part references
 * that FindParts fills in and the bound player or monster data that OnFrame works from.
 */
#pragma once

#include <vector>

#include "client/core_bridge/records/MapObjectData.h"
#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"

class ButtonEvent;
namespace ui {
class Label;
class ProgressBar;
class Sprite;
class Tweener;
class Widget;
}  // namespace ui

/// The name plate of one map object, a resource field, a player base, a roaming monster or a PVE object, in a large
/// form (level, name, hit points, battle badge, search marker) and a little one (icon, level, gathering mark). Its
/// host chooses the form and fades them through `LargeAlpha` and `LittleAlpha`. Missing parts are looked up again at
/// every setter.
class GalaxyUIBuildingName : public engine::Component {
public:
    // Seconds on the monster label's clock for the hit point text: fully in at 0.4, starting to
    // fade at 2.6, gone at 3. Advance divides by the gaps between these values, so they must stay
    // distinct and in rising order.
    static constexpr float TIME_STR1_KEEP = 3, TIME_STR1_FADEIN = 0.4f, TIME_STR1_FADEOUT = 2.6f;
    // The remaining time text on the same clock, counted from the start of the whole cycle and not
    // from second 3. TIME_STR2_KEEP is therefore also the length of the cycle.
    static constexpr float TIME_STR2_KEEP = 6, TIME_STR2_FADEIN = 3.4f, TIME_STR2_FADEOUT = 5.6f;
    static constexpr Vec3 POS_LV_DEFAULT{34, -22, 0};
    // The level row sits elsewhere for monsters, whose large form is the only one with the hit
    // point bar visible.
    static constexpr Vec3 POS_LV_MONSTER{42, -8, 0};

    static constexpr Color COLOR_LARGE_NAME_PLAYER_SELF = Color::Bytes(160, 255, 127);
    static constexpr Color COLOR_LARGE_NAME_PLAYER_OTHER = Color::Bytes(209, 209, 209);
    static constexpr Color COLOR_LARGE_NAME_MONSTER = Color::Bytes(160, 160, 160);
    static constexpr Color COLOR_LARGE_NAME_RES = Color::Bytes(160, 160, 160);
    static constexpr Color COLOR_LARGE_LV_LABEL_PLAYER_SELF = Color::Bytes(9, 109, 12);
    static constexpr Color COLOR_LARGE_LV_LABEL_PLAYER_ALLY = Color::Bytes(255, 255, 255);
    static constexpr Color COLOR_LARGE_LV_LABEL_PLAYER_ENEMY = Color::Bytes(255, 255, 255);
    static constexpr Color COLOR_LARGE_LV_LABEL_MONSTER = Color::Bytes(255, 255, 255);
    static constexpr Color COLOR_LARGE_LV_LABEL_RES = Color::Bytes(67, 35, 9);
    // Each large level background has the same value as the little level label for the same side
    // or resource, for instance 83, 155, 255 for allies. Changing one alone makes the two forms of
    // a plate disagree.
    static constexpr Color COLOR_LARGE_LV_BG_PLAYER_SELF = Color::Bytes(160, 255, 127);
    static constexpr Color COLOR_LARGE_LV_BG_PLAYER_ALLY = Color::Bytes(83, 155, 255);
    static constexpr Color COLOR_LARGE_LV_BG_PLAYER_ENEMY = Color::Bytes(255, 58, 48);
    // Monsters share the enemy player's red in both forms.
    static constexpr Color COLOR_LARGE_LV_BG_MONSTER = Color::Bytes(255, 58, 48);
    static constexpr Color COLOR_LARGE_LV_BG_RES_IRON = Color::Bytes(255, 191, 144);
    static constexpr Color COLOR_LARGE_LV_BG_RES_GOLD = Color::Bytes(255, 252, 175);
    static constexpr Color COLOR_LARGE_LV_BG_RES_DARK = Color::Bytes(255, 145, 238);
    static constexpr Color COLOR_LITTLE_LABEL_LV_PLAYER_SELF = Color::Bytes(160, 255, 127);
    static constexpr Color COLOR_LITTLE_LABEL_LV_PLAYER_ALLY = Color::Bytes(83, 155, 255);
    static constexpr Color COLOR_LITTLE_LABEL_LV_PLAYER_ENEMY = Color::Bytes(255, 58, 48);
    static constexpr Color COLOR_LITTLE_LABEL_LV_MONSTER = Color::Bytes(255, 58, 48);
    // The little backgrounds are darker tints, because in this form the bright colour is on the
    // level text.
    static constexpr Color COLOR_LITTLE_BG_PLAYER_SELF = Color::Bytes(84, 112, 74);
    static constexpr Color COLOR_LITTLE_BG_PLAYER_ALLY = Color::Bytes(57, 83, 136);
    static constexpr Color COLOR_LITTLE_BG_PLAYER_ENEMY = Color::Bytes(174, 59, 50);
    static constexpr Color COLOR_LITTLE_BG_MONSTER = Color::Bytes(174, 59, 50);
    static constexpr Color COLOR_LITTLE_LABEL_LV_RES_IRON = Color::Bytes(255, 191, 144);
    static constexpr Color COLOR_LITTLE_LABEL_LV_RES_GOLD = Color::Bytes(255, 252, 175);
    static constexpr Color COLOR_LITTLE_LABEL_LV_RES_DARK = Color::Bytes(255, 145, 238);
    static constexpr Color COLOR_LITTLE_BG_RES_IRON = Color::Bytes(112, 84, 74);
    static constexpr Color COLOR_LITTLE_BG_RES_GOLD = Color::Bytes(112, 109, 74);
    static constexpr Color COLOR_LITTLE_BG_RES_DARK = Color::Bytes(131, 96, 136);

    static constexpr std::string_view SPRITENAME_LITTLE_PLAYER = "bigmap_base";
    static constexpr std::string_view SPRITENAME_LITTLE_MONSTER = "bigmap_monster";
    static constexpr std::string_view SPRITENAME_LITTLE_RES_IRON = "bigmap_Asset_2";
    static constexpr std::string_view SPRITENAME_LITTLE_RES_GOLD = "bigmap_Asset_3";
    static constexpr std::string_view SPRITENAME_LITTLE_RES_DARK = "bigmap_Asset_4";
    static constexpr std::string_view SPRITENAME_COLLECTING_ME = "icon_collection_01";
    static constexpr std::string_view SPRITENAME_COLLECTING_ALLY = "icon_collection_02";
    static constexpr std::string_view SPRITENAME_COLLECTING_ENEMY = "icon_collection_03";
    static constexpr std::string_view SPRITENAME_PVE_NORM = "bigmap_Asset_PVE_00";
    // Lowest and highest of the numbered icons for completed PVE objects. SetPVE builds such a
    // name from the affiliation, so the numbering has to follow the 1 to 5 range it accepts.
    static constexpr std::string_view SPRITENAME_PVE_1 = "bigmap_Asset_PVE_01";
    static constexpr std::string_view SPRITENAME_PVE_5 = "bigmap_Asset_PVE_05";

    // The form methods change only which root, hit point bar and level row are visible; texts,
    // colours and icons come from the content setters below.
    void SetLargeRes();
    void SetLargePlayer();
    void SetLargeMonster();
    void SetLargePVE();
    void SetLittleRes();
    void SetLittlePlayer();
    void SetLittleMonster();
    void SetLittlePVE();

    void SetRes(const std::string& name, int lv, int resType, bool bGathering, bool bPlayerMe, bool bPlayerAlly);
    void SetPlayer(const MapPlayerData& playerData, const std::string& name, bool bPlayerMe, bool bPlayerAlly);
    void SetMonster(const std::string& name, const MapObjectData& monsterData);
    void SetPVE(const std::string& name, int Affiliation, bool bComplete);
    // Opens or closes the PVE battle block with its tweens; when closing, the node stays active
    // until the first tween has finished.
    void SetBattleInfoObj_PVE(bool active);
    // Consumes the shared search target on a match, so a second call for the same object does not
    // show the marker again until a new search.
    void SetSearchTargetPoint(int mapid, const Maybe<MapObjectData>& mapdata);
    void HideSearchTargetPoint();
    void Clear();
    void Show(bool bShow);
    // Null until FindParts has found the root, so callers should check it.
    Ref<Node> GetLargeObj() const { return largeObjRoot; }
    Ref<Node> GetLittleObj() const { return littleObjRoot; }
    float LargeAlpha() const;
    void SetLargeAlpha(float alpha);
    float LittleAlpha() const;
    void SetLittleAlpha(float alpha);

    /// Drives the hit points and lifetime cycle of a bound monster.
    void Advance(float seconds);

private:
    void OnCreated() override;
    void OnFrame() override;
    void FindParts();
    // An empty `hp` means leave the bar alone, which differs from false, meaning hide it.
    void SetForms(bool large, Maybe<bool> hp, bool level);
    void RefreshBattleBadge();
    void OnClickBattle();
    void OnClickBattlePVE();
    void End_Of_PlayReverse_largeBattleInfoObj_PVE();
    static void PlayTweens(const std::vector<Ref<ui::Tweener>>& tweens, bool forward);

    Ref<Node> largeObjRoot, littleObjRoot;
    Ref<ui::Widget> largeObjRootWidget, littleObjRootWidget;
    Ref<ui::Label> largeLabelLV, largeLabelName, largeLabelHP;
    Ref<ui::Sprite> largeBGLV;
    Ref<ui::ProgressBar> largeProgressHP;
    Ref<Node> largeBattleInfoObj;
    // Collected once, when the badge node is first found; RefreshBattleBadge plays them as battle
    // starts and ends.
    std::vector<Ref<ui::Tweener>> largeBattleInfoTweeners;
    Ref<ui::Sprite> largeBattleInfoSprite;
    Ref<ui::Label> largeLabelBattleInfo, largeLabelOutlineBattleInfo, largeLabelwinBattleInfo;
    Ref<Node> largeConditionBattleInfo;
    Ref<ui::Label> largeConditionBattleLabel;
    Ref<Node> largeBtnBattleInfo;
    Ref<Node> largeBattleInfoObj_PVE;
    // The first entry also carries the finish handler that hides the block after closing.
    std::vector<Ref<ui::Tweener>> largeBattleInfoTweeners_PVE;
    Ref<ui::Sprite> largeBattleInfoSprite_PVE;
    Ref<Node> largeConditionBattleInfo_PVE;
    Ref<ui::Label> largeConditionBattleLabel_PVE;
    Ref<Node> largeBtnBattleInfo_PVE;
    Ref<Node> largeTargetPoint;
    Ref<ui::Sprite> littleIcon, littleBGLV, littleIconGathering;
    Ref<ui::Label> littleLabelLV;

    // Empty until the first SetPlayer; the badge is not refreshed before then.
    Maybe<MapPlayerData> playerData_;
    // Set only while a monster is bound; its presence is what keeps Advance running.
    Maybe<MapObjectData> currMonsterData;
    // Refreshed by Advance during the second half of the cycle; -1 when no monster is bound.
    int mobRemainTime = -1;
    // Built once in SetMonster and written again by Advance whenever the cycle returns to its
    // first half.
    std::string strHPPercent;
    float timeCnt = 0;
    bool isBattle_ = false;
    // Last count drawn on the badge. It starts at 0, a value that is never drawn, so the first
    // real count counts as a change.
    int16_t winLose_ = 0;
};
