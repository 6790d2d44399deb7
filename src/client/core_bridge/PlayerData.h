#pragma once

#include <string>

#include "client/core_bridge/SysPluginPlayer.h"

/// The player's figures, read from the core at each call, and where in the game the player is.
class PlayerData {
public:
    static int64_t id() { return SysPluginPlayer::GetUserID(); }
    static std::string name() { return SysPluginPlayer::GetUserName(); }
    static int viplv() { return SysPluginPlayer::GetVip(); }
    static int64_t CombatPoint() { return SysPluginPlayer::GetCombatPoint(); }
    static int GetActionPoint() { return SysPluginPlayer::GetActionPoint(); }

    static int GetDefCenterHP() { return SysPluginPlayer::GetDefCenterHP(); }
    static int GetDefCenterMaxHp() { return SysPluginPlayer::GetDefCenterMaxHp(); }
    static int GetDefCenterMaxShield() { return SysPluginPlayer::GetDefCenterMaxShield(); }
    static int GetDefCenterFireCount() { return SysPluginPlayer::GetDefCenterFireCount(); }
    static int GetDefCenterFireTimeOut() { return SysPluginPlayer::GetDefCenterFireTimeOut(); }
    static int GetDefCenterFixTimeout() { return SysPluginPlayer::GetDefCenterFixTimeout(); }
    static int GetDefCenterHpTime() { return SysPluginPlayer::GetDefCenterHpTime(); }

    /// The main scene, and the UI scene on top (-1 for none). The scene flow keeps both.
    static int GetCurrSceneIdx() { return m_SceneIdx; }
    static int GetCurrUIIdx() { return m_UIIdx; }
    static void SetCurrSceneIdx(int scene) { m_SceneIdx = scene; }
    static void SetCurrUIIdx(int scene) { m_UIIdx = scene; }

    /// The last choice in the map's search.
    static inline int searchTypeIndex = 0;
    static inline int searchLevel = 0;

private:
    static inline int m_SceneIdx = 0;
    static inline int m_UIIdx = -1;
};
