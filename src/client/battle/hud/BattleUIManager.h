#pragma once

#include <array>
#include <string>
#include <vector>

#include "core_api/records/SimulatorRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class BattleUIEnd;
class BattleUIHPShip;
class BattleUIMain;
class BattleUIPlayerMenu;
class UnitBehavior;

namespace engine {
class Camera;
class Scene;
enum class LoadMode;
}  // namespace engine
namespace ui {
class Panel;
}

/// Everything drawn over the battle replay: it loads the HUD scene beside the battle, and the rest of the replay
/// reaches the opening captions, the battle panel, the locked-ship panel, the focus hints and the end panel through it.
/// It keeps the timeline on the side that the camera shows.
class BattleUIManager : public engine::Component {
public:
    static constexpr std::string_view kScene = "UI/Scenes/BattleUI";

    static Ref<BattleUIManager> Instance() { return instance; }
    /// The HUD scene has loaded and been wired; the opening waits for it.
    static inline bool bBattleUIReady = false;

    // The opening and the masks.
    void PlayBattleStartSkip(bool show, Action<> skipCallback);
    void CloseMask();
    void PlayBattleStart1(float wordPlayTime, float wordStayTime);
    void PlayBattleStart2(float wordPlayTime, float wordStayTime);
    /// Hands the opening over to the line-up window and fills it.
    Ref<BattleUIPlayerMenu> PlayBattlePlayerMenu();
    /// Puts a captain's skills in the line-up window's columns of that side: its support skill in the support column,
    /// the others in the main one. Unknown captains and empty slots add nothing.
    void AddLineUpCaptain(bool isOur, int captainID);
    /// Whether the line-up window has a skill to show, which is when the opening ends in the line-up stage.
    bool HasLineUp() const;
    /// The line-up window's own mask into the battle; only while that window is shown.
    void PlaySwitchMask();
    Task PlaySwitchMask2();
    void PlayFadeOut(int ms);
    void PlayFadeIn(int ms);

    // The states of the HUD.
    void EnableBattleScene();
    void HideAllBattleUI();
    void EnableBattleEnd(bool isWin);
    void HideMainUI();
    void ShowHiddenMainUI();
    void Replay();
    void BackHome();

    // Focus and hints.
    void PlayBattleFocus(Action<> TouchCallback);
    void CloseBattleFocus();
    /// "<caster> casts <skill>"; only the skill's name when no caster is named; empty when the skill has no name.
    static std::string GetSkillHintText(int skillID, std::string_view caster = {});
    static std::string GetWeaponHintText(int weaponID);
    static std::string GetBuffTypeText(int buffType);
    void SetFocusHintText(bool isOur, std::string_view text);
    void ShowFocusSkill(bool isOur, int skillID, std::string_view caster);
    void ShowFocusWeapon(bool isOur, int weaponID);
    void ShowFocusBuffType(bool isOur, int buffType);
    void ShowSkill(bool isOur, int skillID);
    void ShowWeapon(bool isOur, int weaponID);
    void ShowBuff(bool isOur, int buffType);

    // The battle panel.
    void AddMsg(std::string_view msg, bool isOur);
    void ClearMsg();
    void UpdateHP();
    void UpdateShipCount();
    void SetHomeBattleState(bool IsUp);
    void SetEnemyPlayerIcon(bool isPlayer);
    void SetFreeCamBtnVisible(bool visible);
    void SetTime(float sec);
    void SetTotalTime(float sec);
    void SetPlayerName(std::string attacker, std::string defender);

    // Cameras and the side of the timeline.
    void ChangeFreeCamera(bool bMine);
    void ChangeFreeCameraByClick();
    void SetLockShip(bool bMine, int setIndex);
    void ChangeLockShip(bool bMine);
    void RefreshCurrentCamera();
    void UpdateUIHpBar(const Ref<UnitBehavior>& attacker, const Ref<UnitBehavior>& target);
    Ref<engine::Camera> GetCurrUICamera() const { return CameraUI; }
    /// The camera of the bars' other layout, on a screen canvas of their own.
    Ref<engine::Camera> GetMainCanvasCamera() const;

    // The timeline.
    void SetTimelineData(std::vector<SingleBattleRecord> records);
    void SetupTimeline(bool isOur);
    static std::string GetDescription(const SingleBattleRecord& record);
    void FirstClick() { m_FirstClick = true; }
    /// Opens every folder of the timeline for a moment, unless the player touches it first.
    Task ShowTimeLine();
    /// Fades a panel in, holds it and fades it out.
    Task MessageShow(Ref<ui::Panel> MsgPanel);
    // The camera of the opening is the opening's own; these are left for the editor's tweens to call.
    void Message(std::string_view) {}
    void PlayStartCamera() {}
    void PlayerCameraFinish(const Ref<Node>&) {}
    /// Loads another scene beside the battle and says when it is there.
    void LoadScene(std::string path, engine::LoadMode mode, Action<> callback);

    /// The template of a floating number's style (see HPSetting).
    Ref<Node> NumberTemplate(int style) const;
    bool IsMainActiveHide() const { return m_IsMainActiveHide; }

    Ref<BattleUIMain> m_BattleUIMain;
    Ref<BattleUIHPShip> m_UIHPShip;
    Ref<BattleUIEnd> m_UIEnd;
    Ref<ui::Panel> Obj_UIHPNumber_Panel;

    /// The main scene that the way back leads to: the home base or the galaxy map, as the replay was entered from.
    void ReturnTo(int scene) { m_ReturnScene = scene; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    int m_ReturnScene = 0;
    Task LoadScene(std::string path);
    Task _LoadScene(std::string path, engine::LoadMode mode, bool bMerge, Action<> callback);
    void LoadDone(Ref<engine::Scene> scene);
    void ShowOnly(const Ref<Node>& shown);
    /// The opening's place in space, written as the player's language writes decimals.
    static std::string PlaceInSpace();
    Task PlayBattleStartStep1(Ref<Node> playObj, Ref<Node> label01, Ref<Node> label02, Ref<Node> label03,
                              float wordPlayTime, float wordStayTime);
    Task PlayBattleStartStep2(Ref<Node> playObj, Ref<Node> label01, Ref<Node> label02, float wordPlayTime,
                              float wordStayTime);
    static void Type(const Ref<Node>& label, std::string_view text, float seconds);

    static inline Ref<BattleUIManager> instance;

    bool m_TimeLineMine = true;
    // The captain skills of each side that the line-up window shows.
    std::vector<int> m_ShowSkillListMine;
    std::vector<int> m_ShowSkillListMineSupport;
    std::vector<int> m_ShowSkillListEnemy;
    std::vector<int> m_ShowSkillListEnemySupport;
    Maybe<std::string> m_AtkPlayerName;
    Maybe<std::string> m_DefPlayerName;
    bool m_IsMainActiveHide = false;
    bool m_FirstClick = false;
    Ref<Node> Obj_UIRoot;
    Ref<engine::Camera> CameraUI;
    Ref<Node> Obj_UIMain;
    Ref<Node> Obj_UIStart;
    Ref<Node> Obj_UIPlayerMenu;
    Ref<Node> Obj_UIHPShip;
    Ref<Node> Obj_UIEnd;
    Ref<Node> Obj_UIFocus;
    Ref<Node> Obj_FocusMine;
    Ref<Node> Obj_FocusEnemy;
    Ref<Node> Obj_UIMask;
    Ref<Node> Obj_UIHPNumber;
    Ref<Node> Obj_UIHPNumber_Critical;
    Ref<Node> Obj_UIHPNumber_DmgEnemy;
    Ref<Node> Obj_UIHPNumber_DmgMine;
    Ref<Node> Obj_UIHPNumber_HotHP;
    Ref<Node> Obj_UIHPNumber_HotShield;
    std::vector<SingleBattleRecord> m_Records;
    bool m_HasRecords = false;
    int m_CurrTimeCamp = 0;
};
