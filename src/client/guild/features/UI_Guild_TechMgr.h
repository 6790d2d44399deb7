#pragma once

#include "platform/scene/Component.h"

class LeftTabController;
class UI_Guild_TechTreePage;
class UI_TitleController;
namespace ui {
class Label;
class Panel;
}  // namespace ui

/// The guild's technology scene: the title bar, the player's guild credit and donation points, the three page tabs and
/// the tree.
class UI_Guild_TechMgr : public engine::Component {
public:
    static Ref<UI_Guild_TechMgr> Instance() { return _instance; }

    void SetUp();
    /// Above the panels of the window that opened it.
    void PageEnter(int depth);
    void RefreshGuildRes();
    void PageLeave() { BackPrevPage_(); }
    void BackPrevPage_();
    void CloseGuildScene_();
    void OnClickTab_(int tabIndex, int value);
    Ref<UI_Guild_TechTreePage> Tree() const { return ui_Guild_TechTreePage_; }

    /// Set by the opener before SetUp; runs on back.
    Action<> OnClickBackBtn;

private:
    void OnCreated() override { _instance = this; }
    void OnDestroyed() override;
    bool IsBusy() const;

    static inline Ref<UI_Guild_TechMgr> _instance;
    Ref<UI_TitleController> ui_TitleCtrl_;
    Ref<ui::Panel> panel_;
    Ref<ui::Label> creditLabel_, contributionLabel_;
    Ref<UI_Guild_TechTreePage> ui_Guild_TechTreePage_;
    Ref<LeftTabController> tabs_;
};
