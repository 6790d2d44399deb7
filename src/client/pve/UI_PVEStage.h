#pragma once

#include <array>
#include <vector>

#include "client/pve/PveParts.h"
#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class UI_Format_Edit_Page;
namespace engine {
class Scene;
}  // namespace engine
class UI_ItemIcon_Old;
class UI_TitleController;
namespace ui {
class Arranger;
class Label;
class Picture;
class Sprite;
}  // namespace ui

/// One adventure stage of the alien forces: its picture, name and story, the action points against its cost, the
/// ship type and modules it favours, its rewards, and the troop and start buttons, or a note once it is complete.
/// It also holds a copy of the troop edit page, and shows the troop stage behind it.
class UI_PVEStage : public engine::Component {
public:
    /// The open window; empty while it is closed.
    static inline Ref<UI_PVEStage> Instance;

    void ShowPage(int zoneID, int groupID);
    void CloseUI();
    void EnableFormat3DTexture(bool enable);
    void Show();
    void Hide();
    /// The troop edit page has saved the PvE troop.
    void OnEditTroopDone();
    void RefreshAPInfo_();
    void OnClickEditTroop();
    void OnClickStart();

    /// Why a stage cannot start now, checked in the order the player is told: short of action points, no PvE troop,
    /// a stage under way. None when it can.
    enum class Refusal { None, ActionPoints, NoTroop, Busy };
    static Refusal CheckStart(int actionPoints, int cost, int pveTroops, const Maybe<QuestInfo>& active);
    const Maybe<PveStageData>& Stage() const { return currStageData; }
    bool StartLooksReady() const { return m_StartReady; }

    static void OnRespStartPveQuest(int result, int questID);
    static void OnTroopSceneLoaded(Ref<engine::Scene> scene);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void InitObjs();
    void SetRecommend();
    void UpdateBtnStart();
    void BackUI();

    Maybe<PveStageData> currStageData;
    Ref<UI_TitleController> titleObj;
    Ref<UI_Format_Edit_Page> editObj;
    Ref<Node> raceObj, editParent;
    Ref<ui::Picture> textureAdventure;
    Ref<ui::Label> labelStoryTitle, labelStoryDesc;
    pve_parts::SpringScroll scrollLeft, scrollRight;
    Ref<ui::Sprite> sprite_Right_RecommandShip;
    Ref<ui::Label> label_Right_RecommandShip;
    std::array<Ref<ui::Sprite>, 4> list_Icon_Right_Module;
    std::array<Ref<ui::Label>, 4> list_Label_Right_Module;
    Ref<ui::Arranger> grid_Right_Drop;
    std::vector<Ref<UI_ItemIcon_Old>> listDrop;
    Ref<Node> objBottom, objBottomComplete;
    Ref<ui::Arranger> table_Power;
    Ref<ui::Label> label_PowerValue, label_PowerMaxValue, label_BtnStart, label_PowerCost;
    Ref<ui::Sprite> bgBtnStart;
    Ref<ui::Picture> commonBackground, format3dBackground;
    int m_Zone = 0, m_Group = 0;
    bool m_StartReady = false;
    bool bInit = false;
};
