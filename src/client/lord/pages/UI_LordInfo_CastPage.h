#pragma once

#include <string>
#include <vector>

#include "client/lord/pages/LordCastMgr.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
class UI_SpineRender;
class UI_TitleController;

/// Browses every lord one by one, with its figure, name and bonuses; a locked one can be unlocked with credits or
/// guild credits, an unlocked one made the player's lord. A switch plays the old figure's exit, then the new one's
/// entrance, and takes a new tap only after CAST_COOL_DOWN_TIME.
class UI_LordInfo_CastPage : public engine::Component {
public:
    static constexpr float CAST_COOL_DOWN_TIME = 1.25f;

    /// The page last created or set up.
    static Ref<UI_LordInfo_CastPage> Instance() { return instance_; }

    void InitObj();
    void SetUp();
    void InitLordSpineRender(Ref<UI_SpineRender> render) { lordSpineRender_ = render; }
    void RegisterOnRefreshFullWindow(Action<> action) { OnRefreshFullWindow_ = std::move(action); }
    void SetUpBuffItemSpawn();
    /// Told when a clip of the figure has ended: after the exit the next lord enters, after the entrance it idles.
    void SpineTimeLineStopNotify();
    void Switch(LordSpineCastFrom from);

    static void OnRespLordUnlockCB(int result, int lordId);
    static void OnRespSetLordCB(int result, int lordId);

    int UnlockItem() const { return unlockItem_; }
    int UnlockCost() const { return unlockCost_; }

private:
    void OnCreated() override { instance_ = this; }
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void ShowLordName_();
    void SetUpButtons_();
    void LordButtonControl_(int lordId);
    void UpdateUnlockBtn_();
    void OnClickPre_() { Switch(LordSpineCastFrom::LEFT); }
    void OnClickNext_() { Switch(LordSpineCastFrom::RIGHT); }
    /// The arrows show themselves off while a switch plays, which takes no other.
    void SetArrowsLive_(bool live);
    void OnClickUnlock_();
    void OnClickDone_();
    void OnBackBtnClick_();
    void OnCloseBtnClick_();

    static inline Ref<UI_LordInfo_CastPage> instance_;
    Ref<UI_TitleController> titleCtrl_;
    Ref<ui::Label> lordNameLabel_;
    Ref<ui::Table> buffTable_;
    Ref<Node> buffItemPrefab_;
    Maybe<std::vector<Ref<Node>>> buffItemObjList;
    Ref<Node> preCastBtnObj_, nextCastBtnObj_, unlockBtnObj_, doneBtnObj_;
    Ref<UI_SpineRender> lordSpineRender_;
    LordSpineCastFrom lordSpineCastFrom = LordSpineCastFrom::RIGHT;
    Action<> OnRefreshFullWindow_;
    float castCoolDownTime_ = 0;
    std::string doneLordName_, unlockLordName_;
    int unlockCondition_ = 0;
    int unlockItem_ = 0;
    int unlockCost_ = 0;
};

/// One bonus row of the cast page; every row but the first has a line above it.
class UI_LordInfo_CastPage_BuffItem : public engine::Component {
public:
    void InitObj();
    void SetUp(int index, const std::string& title, const std::string& description);

private:
    Ref<ui::Label> titleLabel_, descriptionLabel_;
    Ref<Node> lineObj_;
};

/// Inside a lord's figure: tells the cast page that a clip has ended.
class LordCustomTrackNotify : public engine::Component {
private:
    void OnDisabled() override;
};
