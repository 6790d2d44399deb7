#pragma once

#include <map>

#include "client/core_bridge/records/QuestContentData.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class TextList;
}  // namespace ui

/// The HUD's tip of the main quest: its words, which go to the quest's place while it counts and claim it once it is
/// done; a badge of what waits to be claimed; and a base that opens the quest window. Each refresh also claims, out
/// of sight, the quests that are only there to be reported or to feed the season pass.
class UI_MissionDoneTip : public engine::Component {
public:
    /// Listens to the core's quest changes and shows itself.
    void SetUp();
    /// Counts again, and shows or hides itself.
    void RefreshCurrTip();
    static void UpdateMissionStateChange();
    /// Where its base sprite is; zero without one.
    Vec3 GetQuestBasePos() const;
    int CompleteDQ_Nums() const { return _m_CompleteDQ_Nums; }
    int CompleteQuestNums() const { return _m_CompleteQuestNums; }
    const QuestContentData& CurrentMainQuest() const { return m_CurMainQuestData; }
    bool HasMainQuest() const { return hasMainQuest_; }

    void OnClickTip(Ref<Node> go = nullptr);
    void OnMainQuestGoTo(Ref<Node> obj = nullptr);
    void OnClickGetReward(Ref<Node> obj = nullptr);
    static void OnRespQuestReward(int, std::span<const int>) {}

    /// The analytics event of a claimed ad quest: key and value.
    static std::pair<std::string, std::string> AdEventOf(const QuestContentData& quest);

private:
    void OnDestroyed() override;
    void InitObjs();
    void UpdateCurQuest();
    void UpdateAdQuest();
    void UpdateRazeruReraQuest();
    void BindText(bool claims);

    Ref<ui::TextList> m_QuestTxtList;
    Ref<ui::Label> labelProgress;
    Ref<ui::Sprite> baseSprite, m_SP_Base;
    Ref<Node> objAnim;
    int _m_CompleteDQ_Nums = 0, m_TotalDQ_Nums = 0, _m_CompleteQuestNums = 0, m_TotalQuestNums = 0;
    Ref<Node> m_RedPoint;
    Ref<ui::Label> m_Lbl_RedPointNums;
    Ref<Node> m_Btn_MainQuestGoTo, m_Btn_ReceivingGifts;
    QuestContentData m_CurMainQuestData;
    bool hasMainQuest_ = false;
    float LastUpdateAdQuestTime = 0, LastUpdateGpQuestTime = 0;
    bool adPassRan_ = false, passPassRan_ = false;
    std::map<int, QuestContentData> m_AlreadySendAD_QuestID_Dic;
    int currQuestID = 0;
};
