#pragma once

#include "client/settings/LangInfo.h"
#include "platform/scene/Component.h"

/// The language picker.
class UI_LanguageWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
    void PopUp(const LangInfo& langInfo, LanguageWindowType type);
    void RegisterOnClose(Action<> callback);
    void RegisterOnConfirm(Action<const LangInfo&> callback);
    bool bShowWindowAfterConfirm = false;
};
