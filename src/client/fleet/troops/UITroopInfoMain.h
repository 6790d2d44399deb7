#pragma once

#include "client/fleet/troops/TroopInfoEnums.h"
#include "platform/scene/Component.h"

struct FreeGoInfo;

/// The troop panel of the galaxy map.
class UITroopInfoMain : public engine::Component {
public:
    static inline Ref<UITroopInfoMain> instance;
    /// Does nothing while the panel is not open.
    static void ReturnToQueueList() {
        if (!instance) return;
        instance->SetCurrIconTroopType(TroopInfoEnums::IconTroopType::NULL_);
        instance->ShowTroopInfoList(TroopInfoEnums::IconTroopType::QUEUE);
    }
    void ShowTroopInfoMain(bool show);
    void Tutorial_ForceCleanTroopList();
    void ShowTroopInfoList(TroopInfoEnums::IconTroopType type);
    void SetFreeGoInfo(Shared<FreeGoInfo> order);
    void SetTroopListEvent(TroopInfoEnums::TroopListEvent troopListEvent);
    void SetCurrIconTroopType(TroopInfoEnums::IconTroopType type);
    /// One of the captain's voice lines, never the one played last.
    void PlayHeroSound(int heroID);
    /// While the panel shows its troop list.
    bool GetIsShowTroopInfo() const;
    void OnClickCloseTroopInfoMain();
};
