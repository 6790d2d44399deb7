#pragma once

#include <array>
#include <span>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/MapRecords.h"

namespace ui {
class Label;
class Slider;
class Sprite;
class Tweener;
}  // namespace ui
class UniversalButton;

/// The map's search: the player picks pirates or one of four resources and a level, and the core finds the nearest
/// such object on the player's own map. The view then jumps there and a marker points at it. The last choice is kept
/// for the life of the program.
class GalaxyUIPlayerHR : public TweenWindow {
public:
    /// The point of the last hit, which the map's name plates look for; type 0 is none.
    struct TargetPoint {
        int objType = 0;
        int mapID = 0;
        int mapX = 0;
        int mapY = 0;
    };
    static TargetPoint SearchTargetPoint;

    static void SetSearchTargetPoint(int type, int mapid, int x, int y);
    /// The object type searched for at an index; an index past the table gives the first.
    static int StaticGetSearchType(int idx);
    /// The core's answer: x, y, ..., and at 5 the id of the object found.
    static void OnRespSearchObj(std::span<const int> hits);
    bool TchCheck(int type, bool msg);

    void OnClickType(int typeIdx);
    void OnClickAdd();
    void OnClickSub();
    void OnClickOK();
    void OnClickCloseView();
    void DragSilderThumb();
    void UnDragSilderThumb();
    void PlaySelectInfo();
    void SetAmount(int setCnt);
    int GetCurrMaxCnt() const;
    /// The level block stands under the chosen kind, as far as it can within the window's width: a world x.
    float UnderWindow(float x) const;
    void SetCount();
    void CalSlider();
    void SetTypeIcon();
    void LoadServerData();
    void ProcessUniverseMapInfo(const std::vector<Maybe<UniverseMapInfo>>& list);
    void PlayTweenContent();
    void OnClickTypeAnim();

    int currTypeIndex = -1;
    /// The level less one; the core is sent this plus one.
    int currLV = 0;
    std::array<int, 6> listMaxCnt{};
    std::array<int, 5> listStrID{202030001, 202030002, 202030003, 202030004, 202030005};
    std::array<int, 6> listObjType{101, 9, 9, 9, 9, 1};
    std::array<int, 6> listResType{0, 1, 2, 3, 4, 0};
    bool bForceChangeSliderValue = false;
    std::vector<UniverseMapInfo> info_list;
    Ref<Node> objCurrSelectType;
    Ref<ui::Slider> currSlider;
    Ref<ui::Label> labelResName;
    Ref<ui::Label> labelCurrLv;
    Ref<ui::Label> labelMaxlimit;
    std::array<Ref<ui::Sprite>, 5> listTypeIcon;
    Ref<UniversalButton> okBtn;
    Ref<Node> Selected_Info;
    Ref<ui::Tweener> TweenContent;
    bool bInit = false;
    bool bFirstShow = true;

private:
    /// The back key closes the whole tool, as a tap beside it does.
    void OnClose() override;
    void OnCreated() override;
    void OnEnabled() override;
    void FindParts();
    /// Takes a quest's choice of what to search for from the flow, which forgets it; applied once the icons are in.
    void TakeQuestChoice();
    int PirateLevels() const;

    struct QuestChoice {
        /// The flow's jump type, a search for pirates or for a kind; 0 for none.
        int type = 0;
        int reference = 0;
    };
    QuestChoice m_QuestChoice;
};
