#pragma once

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"

class InfiniteScrollView;
class UI_TitleController;

/// The battlefield page of a stellar battle (its own scene): the players on the attacking and on the defending side.
class GalaxyUIStellarPlayerInfo : public engine::Component {
public:
    void CloseUI();
    void OnClickJoinBattle();

private:
    void OnEnabled() override;
    void FindParts();

    Ref<InfiniteScrollView> scrollViewAtk, scrollViewDef;
    Ref<UI_TitleController> titleObj;
};

/// One player's row of the battlefield page.
class GalaxyUIStellarPlayerInfoContent : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
};
