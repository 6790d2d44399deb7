#pragma once

#include "platform/scene/Component.h"

class WindowFrame;
namespace ui {
class Table;
}  // namespace ui

/// One button of the community page.
class UI_CommunityBtn : public engine::Component {
public:
    enum class LinkTo { Tavrin, HomePage, Twitter, Blog, Lobi, Bahamut, YouTube };

    void Setup(LinkTo linkTo);
    void SetRedPoint(bool shown);
    void OnBgClick();

    LinkTo CurLinkTo = LinkTo::Tavrin;
};

/// The page of the game's communities, reached from the settings' forum entry: the entrance to the community
/// service's own browser, which shows when the service says so. The other sites' buttons have no address and stay
/// hidden.
class UI_Community : public engine::Component {
public:
    void Setup();
    /// Sets the community service up again; the page shows when it answers.
    void Open();
    void Open_Step02();
    void RefreshBtn();
    void Close();

protected:
    /// While it shows it is on the window stack, over the settings.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<WindowFrame> m_WindowFrame;
    Ref<Node> m_Panel_PerformanceInfo;
    Ref<ui::Table> m_Grid;
    Ref<UI_CommunityBtn> m_Tavrin, m_HomePage, m_Twitter, m_Bahamut, m_Blog, m_Lobi, m_YouTube;
};
