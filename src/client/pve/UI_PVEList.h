#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/records/BattleRecords.h"
#include "platform/scene/Component.h"

class HorizontalTab;
class InfiniteScrollView;
class SingleLineButton;
class UI_ItemIcon_Old;
class UI_RightPageController;
class UI_TitleController;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// The adventure stages of the alien forces, by zone (the pages down the right) and class (the tabs along the top):
/// each row's name, map cell, force, rewards and whether it is open, and a Go button that moves the map to it.
class UI_PVEList : public engine::Component {
public:
    static constexpr int CLASS_LENGTH = 5;

    /// One listed stage.
    struct PVEListData {
        std::string textTitle;
        int posX = 0, posY = 0;
        /// The stage's group also has race stages: its force is shown.
        bool bShowAffiliation = false;
        int affiliation = 0;
        int groupID = 0;
        /// Item ids; 0 is an empty slot.
        std::array<int, 3> listRewardID{};
        bool bUnLock = false;
    };

    static inline Ref<UI_PVEList> Instance;

    /// Reads every stage from the core again and shows zone 1, class 1.
    void ShowPage();
    /// `page` and `tab` count from 0.
    void OnChangeZone(int page);
    void OnChangeClass(int tab);
    void CloseUI();

    /// The reward slots of a drop group: its items, then its equipment while there are at most two items.
    static std::array<int, 3> RewardSlots(const std::vector<int>& itemIds, const std::vector<int>& equipmentIds);
    const std::vector<PVEListData>* Rows(int zone, int classID) const;
    int CurrentZone() const { return _currZone; }
    int CurrentClass() const { return _currClass; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void InitObjs();
    void ShowList();
    static std::vector<std::string> ClassTitles(int zone);

    std::map<int, std::map<int, std::vector<PVEListData>>> listStageData;
    int _currZone = -1, _currClass = 1;
    Ref<UI_TitleController> objTitle;
    Ref<UI_RightPageController> objRight;
    Ref<HorizontalTab> tab;
    Ref<InfiniteScrollView> scrollView;
};

/// A row of the stage list.
class UI_PVEListContent : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    void OnClickGo();
    /// The frame of a stage whose force is shown.
    static std::string_view FrameOf(int affiliation);

private:
    void InitObjs();

    Ref<ui::Label> labelTitle, labelCoord;
    std::array<Ref<UI_ItemIcon_Old>, 3> listIcon;
    Ref<ui::Sprite> iconForce, frameBG;
    Ref<SingleLineButton> Btn_Go;
    int currPosX = 0, currPosY = 0;
    bool bInit = false;
};
