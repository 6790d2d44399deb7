#pragma once

#include <memory>
#include <vector>

#include "client/mail/report_views/BlockInfo.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Math.h"
#include "platform/base/Shared.h"
#include "platform/render/Texture.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine
namespace ui {
class Button;
class Label;
class Picture;
class Sprite;
}  // namespace ui
class BaseWarBattleReport;
class BattleReportBase;

/// Puts one commander's portrait before a camera that draws it into a texture, on a layer of its own.
class CmdRenderTexture : public engine::Component {
public:
    /// The portrait shown when the one asked for is missing.
    static inline int DefaultID = 32;

    static constexpr int kTextureSize = 128;

    /// `IsWin` does not change the picture.
    void SetCmdID(int ID, bool IsWin, bool IsHalf);
    /// What the camera draws the portrait into, made on first use; empty without a camera.
    Ref<engine::RenderTexture> Texture();

    Ref<engine::Camera> m_Camera;
    FIELDS(m_Camera);

private:
    void OnLateFrame() override;

    std::unique_ptr<engine::RenderTexture> m_Texture;
};

/// The head of a battle report: who fought whom and where, who won, each side's level, VIP level and losses, the two
/// commanders, taps that show a place on the map, and the replay.
class BlockBattleTitle : public BlockInfo {
public:
    /// The lists are the units of both sides in the simulator, which must hold that battle.
    void SetReport(Shared<BattleReportBase> Report, const std::vector<int>& AtkIDList,
                   const std::vector<int>& DefIDList);
    void SetPVPReport(Shared<BaseWarBattleReport> Report);

    Ref<ui::Picture> m_AtkMainCmd, m_DefMainCmd;
    Ref<Node> m_AtkCmdEffect, m_DefCmdEffect;
    Ref<ui::Label> m_AtkerName, m_DeferName, m_EventPos, m_AtkerPos, m_DeferPos, m_AtkPowerLost, m_DefPowerLost,
        m_AtkDmgCnt, m_DefDmgCnt, m_AtkDeadCnt, m_DefDeadCnt, m_AtkLeftCnt, m_DefLeftCnt, m_AtkLv, m_DefLv, m_AtkVipLv1,
        m_AtkVipLv21, m_AtkVipLv22, m_DefVipLv1, m_DefVipLv21, m_DefVipLv22;
    Ref<Node> m_AtkerBtn, m_DeferBtn, m_EventBtn;
    Ref<ui::Button> m_BtnReplay;
    Ref<ui::Label> m_HintAllDestroy;
    Ref<ui::Picture> m_WinBanner, m_LoseBanner;
    Ref<Node> RenderTextureRoot;
    Ref<CmdRenderTexture> m_AtkCmdRT, m_DefCmdRT;
    Ref<ui::Sprite> m_TitleBg;
    Ref<Node> m_TitleDecoWin, m_TitleDecoLose, m_TitleTextWin, m_TitleTextLose;
    Color m_TitlebgColorWin = Color::Bytes(40, 90, 140), m_TitlebgColorLose = Color::Bytes(110, 50, 50);
    FIELDS(m_AtkMainCmd, m_DefMainCmd, m_AtkCmdEffect, m_DefCmdEffect, m_AtkerName, m_DeferName, m_EventPos, m_AtkerPos,
           m_DeferPos, m_AtkPowerLost, m_DefPowerLost, m_AtkDmgCnt, m_DefDmgCnt, m_AtkDeadCnt, m_DefDeadCnt,
           m_AtkLeftCnt, m_DefLeftCnt, m_AtkLv, m_DefLv, m_AtkVipLv1, m_AtkVipLv21, m_AtkVipLv22, m_DefVipLv1,
           m_DefVipLv21, m_DefVipLv22, m_AtkerBtn, m_DeferBtn, m_EventBtn, m_BtnReplay, m_HintAllDestroy, m_WinBanner,
           m_LoseBanner, RenderTextureRoot, m_AtkCmdRT, m_DefCmdRT, m_TitleBg, m_TitleDecoWin, m_TitleDecoLose,
           m_TitleTextWin, m_TitleTextLose, m_TitlebgColorWin, m_TitlebgColorLose);

    /// The losses of one side's units in the simulator: what was left, destroyed, damaged and the power that went.
    struct Losses {
        int left = 0, dead = 0, damaged = 0, power = 0;
    };
    static Losses CountLosses(const std::vector<int>& units);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Common(const BattleReportBase& report, bool withEvent);
    void ShowVip(const Ref<ui::Label>& single, const Ref<ui::Label>& ones, const Ref<ui::Label>& tens, int vip);
    void Grey(const Ref<ui::Picture>& picture, bool grey);

    UserMapInfo m_AtkMap, m_DefMap, m_EvtMap;
    /// The commanders' own copies of their material, which go with the block.
    std::vector<Ref<engine::Material>> m_CommanderCopies;
};

/// The buff and battle-detail buttons of a report; each set-up replaces the button's one action.
class BlockBattleBtn : public BlockInfo {
public:
    using ReportAction = Delegate<void(Shared<BattleReportBase>)>;
    using DetailAction = Delegate<void(Shared<BattleReportBase>, const std::vector<int>&, const std::vector<int>&)>;
    using PvpAction = Delegate<void(Shared<BaseWarBattleReport>)>;
    using PvpDetailAction =
        Delegate<void(Shared<BaseWarBattleReport>, const std::vector<int>&, const std::vector<int>&)>;

    /// The lists are read when the button is tapped.
    void SetBuffBtnClick(ReportAction callback, Shared<BattleReportBase> Report);
    void SetDetailBtnClick(DetailAction callback, Shared<BattleReportBase> Report, const std::vector<int>& AtkIDList,
                           const std::vector<int>& DefIDList);
    void SetPVPBuffBtnClick(PvpAction callback, Shared<BaseWarBattleReport> Report);
    void SetPVPDetailBtnClick(PvpDetailAction callback, Shared<BaseWarBattleReport> Report,
                              const std::vector<int>& AtkIDList, const std::vector<int>& DefIDList);

    Ref<ui::Button> m_BtnBuff, m_BtnBattleDetail;
    FIELDS(m_BtnBuff, m_BtnBattleDetail);
};
