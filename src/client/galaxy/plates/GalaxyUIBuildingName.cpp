/*
 * Fills and animates the name plate of a map object, writing to the child parts that were found
 * and passing over absent ones. A host calls SetRes, SetPlayer, SetMonster or SetPVE for the
 * content and a SetLarge or SetLittle method for the form; both routes run FindParts first.
 * SetMonster stores data from which Advance alternates hit points and remaining time frame by
 * frame, and SetPlayer stores data that RefreshBattleBadge polls. The other content setters drop
 * the monster data, which stops that cycle. The PVE battle block and the search marker have their
 * own calls.
 */
#include "client/galaxy/plates/GalaxyUIBuildingName.h"

#include <cstdlib>

#include "client/battle/PlayerBattleMain.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/tools/GalaxyUIPlayerHR.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/pve/UI_PVEMissionTip.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/tweeners/Tweener.h"

// The method listed here is the one that SetSearchTargetPoint schedules through CallAfter.
REGISTER_COMPONENT(GalaxyUIBuildingName, {"HideSearchTargetPoint", &GalaxyUIBuildingName::HideSearchTargetPoint});

namespace {

constexpr TextId kCondition{900744};
constexpr TextId kWin{900734};
constexpr TextId kLoss{900735};
// Text template into which SetMonster puts the hit points as a percentage.
constexpr TextId kHitPoints{100002002};
constexpr float kSearchMarkSeconds = 5;
// Sequence entry that must have data before a click on the PVE battle button starts anything.
constexpr int kPveQueue = 15;

// Accepts a null widget, so the setters can colour every part without checking which ones the
// plate really has.
void SetColor(const Ref<ui::Widget>& widget, Color color) {
    if (widget) widget->SetColor(color);
}

void SetSprite(const Ref<ui::Sprite>& sprite, std::string_view name) {
    if (sprite) sprite->SetSprite(name);
}

}  // namespace

void GalaxyUIBuildingName::OnCreated() {
    FindParts();
}

// Runs again from the setters, so whatever is done here must bear repetition. Work that may happen
// only once, such as collecting tweens or hooking up clicks, sits behind a check that the part was
// still missing on entry.
void GalaxyUIBuildingName::FindParts() {
    const Ref<Node> root = GetNode();
    FindOnce(largeObjRoot, root, "ObjectInfoUI01");
    FindOnce(littleObjRoot, root, "ObjectInfoUI02");
    if (!largeObjRootWidget && largeObjRoot) largeObjRootWidget = largeObjRoot->GetComponent<ui::Widget>();
    if (!littleObjRootWidget && littleObjRoot) littleObjRootWidget = littleObjRoot->GetComponent<ui::Widget>();
    FindOnce(largeLabelLV, root, "ObjectInfoUI01/Lv/Label");
    FindOnce(largeBGLV, root, "ObjectInfoUI01/Lv/Img");
    FindOnce(largeLabelName, root, "ObjectInfoUI01/Name/Label");
    FindOnce(largeLabelHP, root, "ObjectInfoUI01/HP/Label");
    FindOnce(largeProgressHP, root, "ObjectInfoUI01/HP");
    // Once the node is found this block is skipped for good. Otherwise each setter would hide a
    // visible badge again and append the same tweens to the list a second time.
    if (!largeBattleInfoObj) {
        FindOnce(largeBattleInfoObj, root, "ObjectInfoUI01/BattleInfo");
        if (largeBattleInfoObj) {
            largeBattleInfoObj->SetActive(false);
            for (const Ref<ui::Tweener>& tween : largeBattleInfoObj->FindAllInChildren<ui::Tweener>(true)) {
                // The tweens are put back to their start and switched off, so the badge does not
                // animate until RefreshBattleBadge sees the battle state change.
                tween->Rewind();
                tween->SetEnabled(false);
                largeBattleInfoTweeners.push_back(tween);
            }
        }
    }
    FindOnce(largeBattleInfoSprite, root, "ObjectInfoUI01/BattleInfo/Bg");
    FindOnce(largeLabelBattleInfo, root, "ObjectInfoUI01/BattleInfo/Label");
    FindOnce(largeLabelOutlineBattleInfo, root, "ObjectInfoUI01/BattleInfo/Labeloutline");
    FindOnce(largeLabelwinBattleInfo, root, "ObjectInfoUI01/BattleInfo/Labelwin");
    FindOnce(largeConditionBattleInfo, root, "ObjectInfoUI01/BattleInfo/Condition");
    FindOnce(largeConditionBattleLabel, root, "ObjectInfoUI01/BattleInfo/Condition/BG/LabelBattle");
    if (!largeBtnBattleInfo) {
        FindOnce(largeBtnBattleInfo, root, "ObjectInfoUI01/BattleInfo/Btn");
        if (largeBtnBattleInfo) ui::Listen(largeBtnBattleInfo).click = {this, &GalaxyUIBuildingName::OnClickBattle};
    }
    // As with the player badge, hiding the block and collecting its tweens happen only on the call
    // that first finds the node.
    if (!largeBattleInfoObj_PVE) {
        FindOnce(largeBattleInfoObj_PVE, root, "ObjectInfoUI01/BattleInfo_PVE");
        if (largeBattleInfoObj_PVE) {
            largeBattleInfoObj_PVE->SetActive(false);
            largeBattleInfoTweeners_PVE = largeBattleInfoObj_PVE->FindAllInChildren<ui::Tweener>(true);
        }
    }
    if (largeBattleInfoObj_PVE) {
        FindOnce(largeBattleInfoSprite_PVE, root, "ObjectInfoUI01/BattleInfo_PVE/Bg");
        FindOnce(largeConditionBattleInfo_PVE, root, "ObjectInfoUI01/BattleInfo_PVE/Condition");
        FindOnce(largeConditionBattleLabel_PVE, root, "ObjectInfoUI01/BattleInfo_PVE/Condition/BG/LabelBattle");
        if (!largeBtnBattleInfo_PVE) {
            FindOnce(largeBtnBattleInfo_PVE, root, "ObjectInfoUI01/BattleInfo_PVE/Btn");
            if (largeBtnBattleInfo_PVE) {
                ui::Listen(largeBtnBattleInfo_PVE).click = {this, &GalaxyUIBuildingName::OnClickBattlePVE};
            }
        }
    }
    FindOnce(largeTargetPoint, root, "ObjectInfoUI01/TargetPoint/");
    FindOnce(littleIcon, root, "ObjectInfoUI02/Icon");
    FindOnce(littleBGLV, root, "ObjectInfoUI02/Lv/Img");
    FindOnce(littleLabelLV, root, "ObjectInfoUI02/Lv/Label");
    FindOnce(littleIconGathering, root, "ObjectInfoUI02/CollectingAnim");
    // The caption is empty while there is no SysPlugin. Because this line runs on every call, a
    // later setter fills it in once the plugin exists.
    const std::string condition = SysPlugin::instance ? SysPlugin::Sys_GetTextData(kCondition) : std::string();
    ShowIfPresent(largeConditionBattleInfo, true);
    SetTextIfPresent(largeConditionBattleLabel, condition);
    ShowIfPresent(largeConditionBattleInfo_PVE, static_cast<bool>(largeConditionBattleInfo_PVE));
    SetTextIfPresent(largeConditionBattleLabel_PVE, condition);
}

// Common path of the eight form methods: shows one root and hides the other. An empty `hp` leaves
// the hit point bar as it is, which the little forms use because the bar belongs to the large one;
// false hides it. `level` applies only to the form being shown.
void GalaxyUIBuildingName::SetForms(bool large, Maybe<bool> hp, bool level) {
    FindParts();
    ShowIfPresent(largeObjRoot, large);
    ShowIfPresent(littleObjRoot, !large);
    if (hp && largeProgressHP) ShowIfPresent(largeProgressHP->GetNode(), *hp);
    // The parent of the background image also holds the level label, so switching that parent
    // shows or hides both together.
    const Ref<ui::Sprite> levelBg = large ? largeBGLV : littleBGLV;
    if (levelBg && levelBg->GetNode()->Parent()) ShowIfPresent(levelBg->GetNode()->Parent(), level);
}

void GalaxyUIBuildingName::SetLargeRes() {
    SetForms(true, false, true);
}
void GalaxyUIBuildingName::SetLargePlayer() {
    SetForms(true, false, true);
}
void GalaxyUIBuildingName::SetLargeMonster() {
    SetForms(true, true, true);
}
// PVE objects have no level here: SetPVE writes none, so both PVE forms hide the level row.
void GalaxyUIBuildingName::SetLargePVE() {
    SetForms(true, false, false);
}
void GalaxyUIBuildingName::SetLittleRes() {
    SetForms(false, {}, true);
}
void GalaxyUIBuildingName::SetLittlePlayer() {
    SetForms(false, {}, true);
}
void GalaxyUIBuildingName::SetLittleMonster() {
    SetForms(false, {}, true);
}
void GalaxyUIBuildingName::SetLittlePVE() {
    SetForms(false, {}, false);
}

// Writes both forms at once, so the host can switch between large and little later without setting
// the content again.
void GalaxyUIBuildingName::SetRes(const std::string& name, int lv, int resType, bool bGathering, bool bPlayerMe,
                                  bool bPlayerAlly) {
    FindParts();
    // Without monster data Advance returns at once, so a plate that showed a monster before stops
    // rewriting its hit point label.
    currMonsterData = {};
    mobRemainTime = -1;
    if (littleIconGathering) {
        ShowIfPresent(littleIconGathering->GetNode(), bGathering);
        // Own gathering is tested before allied, so when both flags are set the player's own mark
        // wins. The sprite is chosen even while the mark is hidden.
        SetSprite(littleIconGathering, bPlayerMe     ? SPRITENAME_COLLECTING_ME
                                       : bPlayerAlly ? SPRITENAME_COLLECTING_ALLY
                                                     : SPRITENAME_COLLECTING_ENEMY);
    }
    // SetMonster moves the level row elsewhere, so the other content setters must put it back.
    if (largeBGLV && largeBGLV->GetNode()->Parent()) largeBGLV->GetNode()->Parent()->SetLocalPosition(POS_LV_DEFAULT);
    SetTextIfPresent(largeLabelLV, std::to_string(lv));
    SetTextIfPresent(littleLabelLV, std::to_string(lv));
    SetTextIfPresent(largeLabelName, name);
    struct Look {
        Color largeBg;
        std::string_view icon;
        Color littleBg, littleLabel;
    };
    // The look is picked before any colour is written. A resource type outside the three cases
    // returns early: its name, level and gathering mark are already updated, while colours and
    // icon stay as they were.
    Maybe<Look> look;
    switch (resType) {
        case ResourceType::IRON:
            look = Look{COLOR_LARGE_LV_BG_RES_IRON, SPRITENAME_LITTLE_RES_IRON, COLOR_LITTLE_BG_RES_IRON,
                        COLOR_LITTLE_LABEL_LV_RES_IRON};
            break;
        case ResourceType::GOLD:
            look = Look{COLOR_LARGE_LV_BG_RES_GOLD, SPRITENAME_LITTLE_RES_GOLD, COLOR_LITTLE_BG_RES_GOLD,
                        COLOR_LITTLE_LABEL_LV_RES_GOLD};
            break;
        case ResourceType::DARMATTER:
            look = Look{COLOR_LARGE_LV_BG_RES_DARK, SPRITENAME_LITTLE_RES_DARK, COLOR_LITTLE_BG_RES_DARK,
                        COLOR_LITTLE_LABEL_LV_RES_DARK};
            break;
        default: return;
    }
    SetColor(largeLabelLV, COLOR_LARGE_LV_LABEL_RES);
    SetColor(largeLabelName, COLOR_LARGE_NAME_RES);
    SetColor(largeBGLV, look->largeBg);
    SetSprite(littleIcon, look->icon);
    SetColor(littleBGLV, look->littleBg);
    SetColor(littleLabelLV, look->littleLabel);
}

void GalaxyUIBuildingName::SetPlayer(const MapPlayerData& playerData, const std::string& name, bool bPlayerMe,
                                     bool bPlayerAlly) {
    FindParts();
    currMonsterData = {};
    mobRemainTime = -1;
    // Kept for RefreshBattleBadge, which reads the win count and battle flag from it on later
    // frames, and for OnClickBattle, which does nothing without it.
    playerData_ = playerData;
    if (largeBGLV && largeBGLV->GetNode()->Parent()) largeBGLV->GetNode()->Parent()->SetLocalPosition(POS_LV_DEFAULT);
    if (bPlayerMe) {
        SetColor(largeBGLV, COLOR_LARGE_LV_BG_PLAYER_SELF);
        SetColor(largeLabelLV, COLOR_LARGE_LV_LABEL_PLAYER_SELF);
        SetColor(largeLabelName, COLOR_LARGE_NAME_PLAYER_SELF);
        SetColor(littleBGLV, COLOR_LITTLE_BG_PLAYER_SELF);
        SetColor(littleLabelLV, COLOR_LITTLE_LABEL_LV_PLAYER_SELF);
    } else {
        SetColor(largeBGLV, bPlayerAlly ? COLOR_LARGE_LV_BG_PLAYER_ALLY : COLOR_LARGE_LV_BG_PLAYER_ENEMY);
        SetColor(largeLabelLV, bPlayerAlly ? COLOR_LARGE_LV_LABEL_PLAYER_ALLY : COLOR_LARGE_LV_LABEL_PLAYER_ENEMY);
        // The name has one colour for everybody but the player; ally and enemy differ only in the
        // level colours.
        SetColor(largeLabelName, COLOR_LARGE_NAME_PLAYER_OTHER);
        SetColor(littleBGLV, bPlayerAlly ? COLOR_LITTLE_BG_PLAYER_ALLY : COLOR_LITTLE_BG_PLAYER_ENEMY);
        SetColor(littleLabelLV, bPlayerAlly ? COLOR_LITTLE_LABEL_LV_PLAYER_ALLY : COLOR_LITTLE_LABEL_LV_PLAYER_ENEMY);
    }
    SetTextIfPresent(largeLabelLV, std::to_string(playerData.space_base_lv));
    SetTextIfPresent(littleLabelLV, std::to_string(playerData.space_base_lv));
    SetTextIfPresent(largeLabelName, name);
    SetSprite(littleIcon, SPRITENAME_LITTLE_PLAYER);
}

// Binds a monster and starts its label cycle from the beginning. Calling it again for the same
// monster restarts the cycle too.
void GalaxyUIBuildingName::SetMonster(const std::string& name, const MapObjectData& monsterData) {
    FindParts();
    if (largeBGLV && largeBGLV->GetNode()->Parent()) largeBGLV->GetNode()->Parent()->SetLocalPosition(POS_LV_MONSTER);
    int hp = 0;
    // Fills in both the remaining time and the hit points, the latter in hundredths of a percent,
    // as the two conversions below show.
    monsterData.GetMonsterValue(mobRemainTime, hp);
    // The low 32 bits of the object id select the data row. Without a row the level text is empty,
    // but the rest of the plate is still filled.
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(monsterData.id & 0xFFFFFFFF));
    const std::string level = row ? std::to_string(row->m_LV) : std::string();
    // The clock and the alpha are reset together so that the first text fades in from nothing
    // instead of flashing at the alpha left by the previous cycle.
    timeCnt = 0;
    if (largeLabelHP) largeLabelHP->SetAlpha(0);
    // The number is formatted with two decimals first and then placed in the localized text: 7525
    // becomes 75.25 there, and 0.7525 on the progress bar below.
    strHPPercent = Format::Fill(SysPlugin::Sys_GetTextData(kHitPoints), Format::Fill("{0:F2}", hp / 100.0));
    SetTextIfPresent(largeLabelHP, strHPPercent);
    currMonsterData = monsterData;
    if (largeProgressHP) largeProgressHP->SetValue(static_cast<float>(hp) / 10000.0f);
    SetColor(largeBGLV, COLOR_LARGE_LV_BG_MONSTER);
    SetColor(largeLabelLV, COLOR_LARGE_LV_LABEL_MONSTER);
    SetColor(largeLabelName, COLOR_LARGE_NAME_MONSTER);
    SetColor(littleBGLV, COLOR_LITTLE_BG_MONSTER);
    SetColor(littleLabelLV, COLOR_LITTLE_LABEL_LV_MONSTER);
    SetSprite(littleIcon, SPRITENAME_LITTLE_MONSTER);
    SetTextIfPresent(largeLabelLV, level);
    SetTextIfPresent(littleLabelLV, level);
    SetTextIfPresent(largeLabelName, name);
}

// Incomplete objects get the neutral icon whatever their affiliation. Completed ones get a
// numbered icon, so affiliation 3 gives bigmap_Asset_PVE_03; a value outside 1 to 5 has no icon
// name and leaves the current sprite in place.
void GalaxyUIBuildingName::SetPVE(const std::string& name, int Affiliation, bool bComplete) {
    FindParts();
    currMonsterData = {};
    mobRemainTime = -1;
    if (largeBGLV && largeBGLV->GetNode()->Parent()) largeBGLV->GetNode()->Parent()->SetLocalPosition(POS_LV_DEFAULT);
    SetTextIfPresent(largeLabelName, name);
    if (!bComplete) return SetSprite(littleIcon, SPRITENAME_PVE_NORM);
    if (Affiliation >= 1 && Affiliation <= 5) SetSprite(littleIcon, Format::Fill("bigmap_Asset_PVE_0{0}", Affiliation));
}

// Hides the two forms but leaves the plate's own node active, unlike Show(false). Dropping the
// monster data also ends the label cycle. A form method must be called to make the plate visible
// again.
void GalaxyUIBuildingName::Clear() {
    ShowIfPresent(largeObjRoot, false);
    ShowIfPresent(littleObjRoot, false);
    currMonsterData = {};
}

void GalaxyUIBuildingName::Show(bool bShow) {
    FindParts();
    GetNode()->SetActive(bShow);
}

// Reads as 0 while the large root's widget has not been found, the same as fully faded out.
float GalaxyUIBuildingName::LargeAlpha() const {
    return largeObjRootWidget ? largeObjRootWidget->Alpha() : 0;
}

void GalaxyUIBuildingName::SetLargeAlpha(float alpha) {
    if (largeObjRootWidget) largeObjRootWidget->SetAlpha(alpha);
}

float GalaxyUIBuildingName::LittleAlpha() const {
    return littleObjRootWidget ? littleObjRootWidget->Alpha() : 0;
}

void GalaxyUIBuildingName::SetLittleAlpha(float alpha) {
    if (littleObjRootWidget) littleObjRootWidget->SetAlpha(alpha);
}

// The badge is polled every frame, so SetPlayer only has to store the data and the next frame
// picks up the change.
void GalaxyUIBuildingName::OnFrame() {
    Advance(Time::Delta());
    RefreshBattleBadge();
}

// Runs a six-second loop on `timeCnt`: hit points up to second 3, remaining time up to second 6,
// each fading in and out over 0.4 seconds. The label is drawn before the clock moves, so the first
// call after SetMonster draws it at alpha 0.
void GalaxyUIBuildingName::Advance(float seconds) {
    if (!currMonsterData || !largeLabelHP) return;
    if (timeCnt <= TIME_STR1_KEEP) {
        largeLabelHP->SetText(strHPPercent);
        if (timeCnt <= TIME_STR1_FADEIN) largeLabelHP->SetAlpha(timeCnt / TIME_STR1_FADEIN);
        // Falls from 1 to 0 between 2.6 and 3 seconds; at 2.8 the alpha is 0.2 / 0.4 = 0.5. The
        // text can then be swapped while invisible.
        if (timeCnt >= TIME_STR1_FADEOUT)
            largeLabelHP->SetAlpha((TIME_STR1_KEEP - timeCnt) / (TIME_STR1_KEEP - TIME_STR1_FADEOUT));
    } else if (timeCnt <= TIME_STR2_KEEP) {
        // The remaining time is fetched anew on every step of this half, so the countdown keeps
        // moving while it is displayed.
        currMonsterData->GetMonsterTime(mobRemainTime);
        largeLabelHP->SetText(Format::ConvertToTimeFormat(mobRemainTime));
        if (timeCnt <= TIME_STR2_FADEIN) {
            // The clock is not reset between the halves, so the first half's 3 seconds are
            // subtracted: at 3.1 the alpha is 0.1 / 0.4 = 0.25.
            largeLabelHP->SetAlpha((timeCnt - TIME_STR1_KEEP) / (TIME_STR2_FADEIN - TIME_STR1_KEEP));
        }
        if (timeCnt >= TIME_STR2_FADEOUT)
            largeLabelHP->SetAlpha((TIME_STR2_KEEP - timeCnt) / (TIME_STR2_KEEP - TIME_STR2_FADEOUT));
    } else {
        timeCnt = 0;
    }
    timeCnt += seconds;
}

// Mirrors the bound player's win or loss count and battle state onto the badge. The cached
// `winLose_` and `isBattle_` keep it from rewriting texts and restarting tweens on every frame.
void GalaxyUIBuildingName::RefreshBattleBadge() {
    if (!playerData_ || !largeBattleInfoObj) return;
    const int16_t winLose = playerData_->win_lose;
    ShowIfPresent(largeBattleInfoObj, winLose != 0);
    // A count of zero means there is nothing to show. Returning here leaves the cached values
    // untouched.
    if (winLose == 0) return;
    const bool battle = SysPluginGalaxy::IsPlayer_Battle(playerData_->home_flag);
    const bool win = SysPluginGalaxy::IsPlayer_BattlePhaseWin(winLose);
    const int phase = SysPluginGalaxy::GetPlayerBattlePhaseLevel(winLose);
    // The cache starts at 0 and zero never gets this far, so the first count to arrive always
    // fills in the texts and colours.
    if (winLose != winLose_) {
        // The badge shows the size of the count without its sign; the text below it tells win from
        // loss. A count of -3 is shown as 3.
        const std::string count = std::to_string(std::abs(winLose));
        SetTextIfPresent(largeLabelBattleInfo, count);
        SetTextIfPresent(largeLabelOutlineBattleInfo, count);
        SetTextIfPresent(largeLabelwinBattleInfo, SysPlugin::Sys_GetTextData(win ? kWin : kLoss));
        // The phase is padded to two digits: a win in phase 2 selects Win02_bg, a loss Lose02_bg.
        SetSprite(largeBattleInfoSprite, Format::Fill("{0}{1:D2}_bg", win ? "Win" : "Lose", phase));
        const std::array<Color, 3> colors = Format::GetBattleInfoPhaseLevelColors(win, phase);
        // The three colours come in a fixed order: count, its outline, then the win or loss text.
        for (const auto& [label, color] :
             {std::pair{largeLabelBattleInfo, colors[0]}, std::pair{largeLabelOutlineBattleInfo, colors[1]},
              std::pair{largeLabelwinBattleInfo, colors[2]}}) {
            if (!label) continue;
            label->SetColor(color);
            label->SetEffectColor(color);
        }
    }
    ShowIfPresent(largeBtnBattleInfo, battle);
    // Tweens start only when the battle state flips, forward on entering battle and backward on
    // leaving it. Both cached values are updated after their comparisons.
    if (battle != isBattle_) PlayTweens(largeBattleInfoTweeners, battle);
    isBattle_ = battle;
    winLose_ = winLose;
}

void GalaxyUIBuildingName::PlayTweens(const std::vector<Ref<ui::Tweener>>& tweens, bool forward) {
    for (const Ref<ui::Tweener>& tween : tweens) {
        if (!tween) continue;
        tween->Rewind();
        tween->Play(forward);
    }
}

// The pop-up closes even when there is no SysPlugin and no battle report can be requested.
void GalaxyUIBuildingName::OnClickBattle() {
    if (!playerData_) return;
    if (GalaxyMain::instance) GalaxyMain::instance->ShowPopUpTool(false);
    if (SysPlugin::instance) PlayerBattleMain::AddNextTroopByReport({});
}

void GalaxyUIBuildingName::OnClickBattlePVE() {
    if (GalaxyMain::instance) GalaxyMain::instance->ShowPopUpTool(false);
    // The pop-up is already closed at this point, so the click has that effect even if the
    // sequence data or the main UI is absent.
    if (!SysPluginSequence::GetSequenceData(kPveQueue) || !MainUIMgr::instance) return;
    if (const Ref<UI_PVEMissionTip> tip = MainUIMgr::instance->GetPVEMissionTip()) tip->PlayBattle();
}

// Opening activates the node and then plays forward. Closing plays backward on the still active
// node and hides it when the first tween finishes.
void GalaxyUIBuildingName::SetBattleInfoObj_PVE(bool active) {
    if (!largeBattleInfoObj_PVE || largeBattleInfoObj_PVE->IsActive() == active) return;
    if (active) {
        largeBattleInfoObj_PVE->SetActive(true);
        PlayTweens(largeBattleInfoTweeners_PVE, true);
        // An earlier close leaves its handler on this tween. Unless it is removed, the end of the
        // opening animation would hide the block.
        if (!largeBattleInfoTweeners_PVE.empty()) largeBattleInfoTweeners_PVE.front()->onFinished.Set(nullptr);
        return;
    }
    PlayTweens(largeBattleInfoTweeners_PVE, false);
    // With no tween there is no finish event to wait for, so the node is hidden at once.
    if (largeBattleInfoTweeners_PVE.empty()) return largeBattleInfoObj_PVE->SetActive(false);
    largeBattleInfoTweeners_PVE.front()->onFinished.Set(
        {this, &GalaxyUIBuildingName::End_Of_PlayReverse_largeBattleInfoObj_PVE});
}

void GalaxyUIBuildingName::End_Of_PlayReverse_largeBattleInfoObj_PVE() {
    ShowIfPresent(largeBattleInfoObj_PVE, false);
}

// Shows the marker if this plate's object is the one last searched for. It is hidden first, so a
// plate given another object does not keep an old marker.
void GalaxyUIBuildingName::SetSearchTargetPoint(int mapid, const Maybe<MapObjectData>& mapdata) {
    FindParts();
    HideSearchTargetPoint();
    if (!mapdata) return;
    const GalaxyUIPlayerHR::TargetPoint& target = GalaxyUIPlayerHR::SearchTargetPoint;
    // An object type of 0 means that no search is waiting; otherwise the map and both coordinates
    // must match.
    if (target.objType == 0 || target.mapID != mapid || target.mapX != mapdata->map_x ||
        target.mapY != mapdata->map_y) {
        return;
    }
    ShowIfPresent(largeTargetPoint, true);
    // Using up the shared target makes one search mark one plate once. `target` refers to that
    // same record, so all comparisons have to come before this call.
    GalaxyUIPlayerHR::SetSearchTargetPoint(0, 0, 0, 0);
    // Keeps a single hide call queued rather than stacking another one for each match.
    if (!IsCallPending(&GalaxyUIBuildingName::HideSearchTargetPoint)) {
        CallAfter(kSearchMarkSeconds, &GalaxyUIBuildingName::HideSearchTargetPoint);
    }
}

void GalaxyUIBuildingName::HideSearchTargetPoint() {
    ShowIfPresent(largeTargetPoint, false);
}
