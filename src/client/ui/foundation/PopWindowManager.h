#pragma once

#include "platform/scene/Component.h"

class TimeoutWindow;

enum class PopWindowType { MsgInfo, DoubleCheck, CreditCheck, OKCheck, OKCheck_NO_CloseBtn };

/// The persistent host of the pop-ups that many screens share.
class PopWindowManager : public engine::Component {
public:
    static inline Ref<PopWindowManager> instance;

    void CloseAllPop();
    void SetUp();
    void ShowCheckWindow(PopWindowType type, const std::string& title, const std::vector<std::string>& contents,
                         Action<> YesClick = nullptr, Action<> NoClick = nullptr, const std::string& YesBtnText = {},
                         const std::string& NoBtnText = {});
    void RegisterOnClickClose(Action<> action);
    bool IsCheckWindowShown() const;
    void SetPrivacyWindow(const std::string& TitleStr, const std::string& ContentStr, const std::string& AgreeBtnStr,
                          Action<> ConfirmAct, bool bDelayPlus);
    bool IsPrivacyWindowShown() const;
    void ClosePrivacyWindow();
    void CloseResearchWindow();
    bool ShowSvActivityWindow(int activityIdx, bool showAll);
    Ref<TimeoutWindow> timeoutWindow;
};
