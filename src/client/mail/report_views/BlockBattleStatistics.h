#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "client/mail/report_views/BlockInfo.h"
#include "platform/base/Shared.h"

class BaseWarBattleReportPlayerMail;
class UniversalButton;

/// One fight of a battle report: the player's side and the enemy's, each with its lord or the object that fought, its
/// two captains and what became of its ships. The enemy's figures stay hidden behind "????" when the player lost an
/// attack that was too small or too costly to count. Its buttons open the buff comparison, the troop details and two
/// hints.
class BlockBattleStatistics : public BlockInfo {
public:
    /// The side totals of a report, in ships.
    struct Totals {
        uint32_t shipCount = 0;
        uint32_t shipDamageCount = 0;
        uint32_t shipBrokenCount = 0;
        uint32_t shipCrashCount = 0;
        uint32_t shipRemaining = 0;
    };

    /// `reportType` does not change what is shown; the enemy's report may be none.
    void SetUp(int reportType, Shared<BaseWarBattleReportPlayerMail> PlayerReport,
               Shared<BaseWarBattleReportPlayerMail> EnemyReport);
    void Release() override;

    /// The sums of a side's ships. A factor below 1 scales them down; a factor of 0 gives nothing. Fortresses count
    /// only with `includeFotress`, but the last one met is remembered either way.
    Totals GetTotalShipInfo(const BaseWarBattleReportPlayerMail& report, float damagePecent, bool includeFotress);
    bool CheckVaildAttack(const BaseWarBattleReportPlayerMail& report);
    /// What share of the side's ships came back whole, to three places.
    float GetRemaingShipProgress(const BaseWarBattleReportPlayerMail& report);
    bool IsShowTroopDetail(const BaseWarBattleReportPlayerMail& report) const;
    /// The fortresses that one side lost.
    int GetBaseDefenseDamage(bool IsPlayer) const;
    void ShowTroopInfo(Shared<BaseWarBattleReportPlayerMail> report, int type, float damagePercent);
    void ShowDetailHint(Ref<Node> btn, int type);
    void ShowBuffDetail();
    void OnCloseBuffWindow();
    static bool IsShipFortress(int shipId);
    static bool IsShipTypeFortress(int shipType) { return shipType == kFortress; }
    void SetHeroDesc(const Ref<Node>& heroInfoObj, std::string_view text);

    bool IsWin() const { return m_IsWin; }
    bool IsValidAttack() const { return m_IsVaildAttack; }
    bool IsHintShown() const { return m_bShowHint; }

    Ref<Node> m_Player, m_Enemy;
    Ref<UniversalButton> m_BuffButton;
    FIELDS(m_Player, m_Enemy, m_BuffButton);

    static constexpr int kFortress = 5;

private:
    void OnFrame() override;
    void Initialise();
    void FillSide(const Ref<Node>& panel, const Shared<BaseWarBattleReportPlayerMail>& report, bool isPlayer);
    void FillLord(const Ref<Node>& lord, const BaseWarBattleReportPlayerMail& report);
    void FillCaptain(const Ref<Node>& slot, const BaseWarBattleReportPlayerMail& report, int index);
    void FillStatistics(bool isPlayer, const Ref<Node>& detail, int type,
                        const Shared<BaseWarBattleReportPlayerMail>& report);

    Shared<BaseWarBattleReportPlayerMail> m_PlayerReport, m_EnemyReport;
    bool m_IsWin = false;
    bool m_IsVaildAttack = false;
    bool m_bShowExp = false;
    std::vector<std::pair<uint16_t, uint32_t>> m_PlayerShipDict, m_EnemyShipDict;
    uint32_t m_FotressCount = 0;
    uint32_t m_FotressCrashCount = 0;
    uint32_t MainCaptainStar = 1;
    std::vector<Ref<Node>> m_hintObj;
    bool m_bShowHint = false;
    bool m_bClosedByPress = false;
};
