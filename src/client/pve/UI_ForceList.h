#pragma once

#include <array>
#include <vector>

#include "core_api/records/BattleRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class TweenWindow;
class UI_TitleController;
namespace ui {
class Label;
class Picture;
class ScrollSpring;
class ScrollView;
class Sprite;
}  // namespace ui

/// The five alien forces: each force's favour as a bar on a shared scale of six levels, a force's menu with its
/// relation, race stages and points (story, exchange store, illustration), a notice when a force's level changed
/// since the last visit, and a bar that goes to the race quest's target.
class UI_ForceList : public engine::Component {
public:
    static constexpr int kForces = 5, kLevels = 6;
    static constexpr float ANIM_TIME = .5f;
    static constexpr std::array<int, kLevels> VALUE_RANGE{22, 74, 138, 203, 267, 332};

    /// The bar height of a force at `step` with `fraction` of the way to the next one.
    static int BarHeight(int step, float fraction);
    /// The exchange store of a force id; 0 for an id outside 1 to 5.
    static int GetStoreTypeIDByForceID(int forceID);

    /// Builds what is missing (the scene's parts are all made by the first showing), draws the chart and grows the
    /// bars again. -1 keeps the depths that the window has.
    void ShowPage(int forceSetDepth);

    void OnClickForce(int index);
    void OnClickGiftIcon();
    void OnClickPopMenuForce();
    void OnClickPopMenuExchange();
    void OnClickPopMenuIllus();
    void OnClickGoToGalaxy();
    void OnClickClose();
    void OnClickClosePop();
    void OnClickClosePopNotify();
    void OnClickClosePopMenu();

    /// The bar height that a force's column shows now.
    int ShownHeight(int index) const;
    int TargetHeight(int index) const { return chartCurrValue.at(index); }
    int ForceCount() const { return static_cast<int>(listForce.size()); }

private:
    struct ForceContent {
        Ref<ui::Sprite> progressValue;
        std::vector<Ref<ui::Sprite>> chartPont;
    };

    void OnFrame() override;
    void InitObjs();
    void SetFavor();
    void RefreshFavorValue();
    void CheckForceChange(int forceIndex, int newStep);
    void ShowPopNotify(int forceIndex, int step);
    void ShowPopMenu();
    /// Shows a pop-up over the list, on the window stack, so that the back key closes it alone as `close` does.
    void ShowPop(const Ref<TweenWindow>& pop, void (UI_ForceList::*close)());
    void OnDragFinished_();

    Ref<UI_TitleController> objTitle;
    std::vector<ForceContent> listForce;
    bool forcesBuilt = false;
    std::array<int, kLevels> chartCurrValue{};
    float currMarkAnimTime = 0, currMarkAnimTimeFactor = 0;
    Maybe<ForceTypeData> currForceTypeData;
    std::array<int, kForces> favor{};
    Ref<Node> botton_Obj;
    Ref<TweenWindow> pop_Obj, pop_Notify_Obj, pop_Menu;
    Ref<ui::Label> pop_Label_Title, pop_Label_ForceTitle, pop_Label_ForceStory, pop_Notify_Label;
    Ref<ui::Picture> pop_Texture_ForcePic;
    Ref<ui::ScrollView> scrollViewPop;
    Ref<ui::ScrollSpring> springPanelPop;
    Vec2 scrollViewOriginPos_;
    Ref<ui::Label> pop_Menu_Label_Force, pop_Menu_Label_RelationShip, pop_Menu_Label_UnlockCnt, pop_Menu_Label_Point;
    Ref<ui::Sprite> pop_Menu_Pic_Force, pop_Menu_Pic_Force_BG, pop_Menu_Pic_Coin_Icon;
};
