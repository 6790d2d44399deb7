#pragma once

#include <map>
#include <string_view>

#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "platform/scene/Component.h"

class UniversalButton;

/// The research window's nine buttons, one for each kind. Each is "<Name>/UniversalButton" under the module.
class ResearchButtonModule : public engine::Component {
public:
    enum ButtonType { Quick, QuickLock, Normal, NormalLock, Cancel, Speed, Free, Build, BuildLock, MAX };

    void SetUp();
    /// Logs an error for a kind whose button is missing.
    void RegisterButtonCallback(ButtonType type, Action<> action);
    void ShowButton(ButtonType type);
    void HideLeftButtons_();
    void HideRightButtons_();
    void SetNormalButtonTime(int seconds);
    void SetQuickButtonCost(int credits);
    /// Marks the price as affordable or not; the window also runs it when resources change.
    void UpdateImmediatelyDoneBtn();
    Ref<Node> GetButtonObject(ButtonType type) const;
    Ref<UniversalButton> GetButton(ButtonType type) const;

    static std::string_view NameOf(ButtonType type);

private:
    void AddMultiLineButton_(ButtonType type, int side, std::string_view name, int mode, ButtonEnum::eStatus look);
    void CheckLeftButton_(ButtonType type);
    void CheckRightButton_(ButtonType type);

    int needCreditCost = 0;
    std::map<ButtonType, Ref<UniversalButton>> leftMultiLineButtonMap_;
    /// Consulted after the first; nothing is put into it.
    std::map<ButtonType, Ref<UniversalButton>> rightMultiLineButtonMap_;
};
