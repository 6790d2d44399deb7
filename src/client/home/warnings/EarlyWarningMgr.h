#pragma once

#include <cstdint>
#include <vector>

#include "client/content/tables/rows/BaseRows.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Event.h"
#include "platform/base/Shared.h"

enum class EarlyWarnigCamp;

/// The kind of march a warning is about, as the table `EarlyWarning` names it.
enum class EarlyWarningType {
    HELP = 1,
    TRANSPORT = 2,
    ENCOUNTER_RECONNAISSANCE = 3,
    ENCOUNTER_RALLY = 4,
    ENCOUNTER_ATTACK = 5
};

/// What the march is heading for.
enum class EarlyWarningDesType {
    SELF_FORTRESS = 0,
    SELF_FLEET,
    FRIEND_FORTRESS,
    RESOURCE,
    GUILD_BASE,
    GUILD_SATELLITE,
    GUILD_STAR,
    GUILD_STARGATE
};

/// One march coming at something of the player's. The manager keeps one record per march for as long as the core
/// reports it, so windows may key their rows by the record itself; `info` is refreshed in place on every update.
struct EarlyWarning {
    EarlyWarningInfo info;
    Designer_EarlyWarningData data;
    /// False once the player has muted it.
    bool IsActive = true;
    /// Set, not added to, by the window row that shows the warning.
    Action<> onStatusChanged;

    EarlyWarnigCamp CampType() const;
    bool IsInvestigate() const { return info.bScout; }
};

/// Keeps the client's copy of the core's list of incoming marches, the player's mutes and the alert switch.
class EarlyWarningMgr {
public:
    static Shared<EarlyWarningMgr> Instance();

    /// Reads the whole list from the core again; mutes survive by march id.
    void UpdateEarlyWarning();

    const std::vector<Shared<EarlyWarning>>& EarlyWarnings() const { return m_EarlyWarnings; }
    void SetEarlyWarnings(std::vector<Shared<EarlyWarning>> warnings) { m_EarlyWarnings = std::move(warnings); }

    /// The alert switch: on while nothing is listed or something is unmuted.
    bool IsActive() const { return mActive; }
    void SetIsActive(bool active);

    int ActiveCount() const;
    int GetCount(EarlyWarnigCamp campType) const;
    int GetActiveCount(EarlyWarnigCamp campType) const;

    /// Empty when no warning has that march id.
    Shared<EarlyWarning> Get(int64_t moveObjId) const;
    void CheckActive();
    /// Mutes or unmutes everything.
    void ToggleActive();
    /// Mutes or unmutes one warning.
    void ToggleActive(int64_t id);

    /// The list's order: by designer id, then the later march first.
    static int Sort(const EarlyWarning& a, const EarlyWarning& b);
    /// Moves on to the camp's next kind of warning, and gives an active warning of that kind, or else any active one
    /// of the camp. Empty for another camp, or when the camp has no active warning.
    Shared<EarlyWarning> GetSequenceTypeActiveEarlyWarning(EarlyWarnigCamp campType);

    void OnEarlyWarningChanged() const { onEarlyWarningChanged(); }
    void OnEarlyWarningStatusChanged() const { onEarlyWarningStatusChanged(); }

    Event<> onEarlyWarningChanged;
    Event<> onEarlyWarningStatusChanged;

private:
    std::vector<Shared<EarlyWarning>> m_EarlyWarnings;
    std::vector<Shared<EarlyWarning>> mTempEarlyWarnings;
    bool mActive = false;
    uint32_t m_LastShowFriendlyType = 0;
    uint32_t m_LastShowEnmityType = 2;
};
