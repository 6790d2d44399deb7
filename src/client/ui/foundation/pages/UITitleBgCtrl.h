#pragma once

#include "platform/scene/Component.h"

class RandomWords;

/// The simpler title bar (template "UI/Common/TitleBg01"), which leaves the window stack to its page.
class UITitleBgCtrl : public engine::Component {
public:
    void SetUp();
    /// SetUp, with the title and both buttons' callbacks as the two Register calls take them.
    void SetUp(std::string_view title, Action<> back, Action<> close);
    void SetTitleText(std::string_view text);
    /// After SetUp, an empty callback hides the button for good.
    void RegisterOnClickBackBtnCallback(Action<> callback);
    void RegisterOnClickCloseBtnCallback(Action<> callback);
    /// The bar draws where its template puts it.
    void SetDepth(int) {}

private:
    void OnClickBack();
    void OnClickClose();

    Ref<RandomWords> m_RandomWords;
    Ref<Node> m_BackBtnObj, m_CloseBtnObj;
    Action<> OnClickBackBtnCallback, OnClickCloseBtnCallback;
};
