#pragma once

#include <string>

#include "client/mail/report_views/BlockInfo.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

/// A testers' panel: picks one of the player's troops and one designer fleet, and plays a battle between them in the
/// ship battle replay. The choices are kept while the game runs.
class BlockPvETest : public BlockInfo {
public:
    void ReloadInfo();
    void ReloadTeam();
    void ReloadEnemy();
    void MoveTeamIdxPre() { MoveTeamIdx(-1); }
    void MoveTeamIdxNext() { MoveTeamIdx(1); }
    void MoveEnemyIdxPre() { MoveEnemyIdx(-1); }
    void MoveEnemyIdxNext() { MoveEnemyIdx(1); }
    void MoveEnemyIdxPre10() { MoveEnemyIdx(-10); }
    void MoveEnemyIdxNext10() { MoveEnemyIdx(10); }
    void MoveTeamIdx(int step);
    void MoveEnemyIdx(int step);
    void PvETest();

    /// A selection stepped by `step` among `count`, wrapping at both ends; moved freely when there is nothing to pick.
    static int Stepped(int selection, int step, int count);

    static inline int m_CurrMaxTeam = 0;
    static inline int m_CurrMaxEnemy = 0;
    static inline int m_CurrSelectTeam = 0;
    static inline int m_CurrSelectEnemy = 0;

    Ref<ui::Button> m_BtnTeamPre, m_BtnTeamNext, m_BtnEnemyPre, m_BtnEnemyPre10, m_BtnEnemyNext, m_BtnEnemyNext10;
    Ref<ui::Label> m_TextTeam, m_TextEnemy;
    Ref<ui::Button> m_BtnTest;
    FIELDS(m_BtnTeamPre, m_BtnTeamNext, m_BtnEnemyPre, m_BtnEnemyPre10, m_BtnEnemyNext, m_BtnEnemyNext10, m_TextTeam,
           m_TextEnemy, m_BtnTest);

private:
    void OnStarted() override;
};

/// A testers' panel: the stage and the troops a side of a test battle at a base, and a button that plays it.
class BlockBaseWarTest : public engine::Component {
public:
    void ReloadInfo();
    void ReloadState();
    void ReloadTeamCnt();
    void MoveStatePre() { MoveStateIdx(-1); }
    void MoveStateNext() { MoveStateIdx(1); }
    void MoveTeamCntPre() { MoveTeamCnt(-1); }
    void MoveTeamCntNext() { MoveTeamCnt(1); }
    void MoveStateIdx(int step);
    void MoveTeamCnt(int step);
    void BaseWarTest();

    Ref<ui::Button> m_BtnStatePre, m_BtnStateNext, m_BtnTeamCntPre, m_BtnTeamCntNext;
    Ref<ui::Label> m_TextState, m_TextTeamCnt;
    Ref<ui::Button> m_BtnTest;
    FIELDS(m_BtnStatePre, m_BtnStateNext, m_BtnTeamCntPre, m_BtnTeamCntNext, m_TextState, m_TextTeamCnt, m_BtnTest);

private:
    void OnStarted() override;
};
