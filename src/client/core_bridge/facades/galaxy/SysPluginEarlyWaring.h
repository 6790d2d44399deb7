#pragma once

#include "client/core_bridge/SysPluginBase.h"
#include "core_api/records/MarchRecords.h"

/// The facade over the warnings of marches that are coming at the player.
class SysPluginEarlyWaring : public SysPluginBase {
public:
    void InitGamePlayer() override;

    static int GetEarLyWarningCount();
    static Maybe<EarlyWarningInfo> GetEarlyWarningInfoByIndex(int index);
    /// Told whenever the warnings change. The home's warnings fill it as the library loads.
    static Upcall<void()>& WarningsChanged();

private:
    static void OnEarlyWarningNotify();
};
