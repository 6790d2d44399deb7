#pragma once

#include "client/ui/foundation/UI_Mode.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// The defence centre's information window (scene 1049): its attack power, its defence against the most it can
/// hold, and whether it is whole. It reads the core once a second.
class UI_SV_Crest_Defence : public engine::Component {
public:
    static inline Ref<UI_SV_Crest_Defence> _Instance;

    void CloseUI();
    void Refresh();
    void ClickHint();

    int CurrentHp = 0;
    int MaxHp = 0;
    UI_Mode _UIMode;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFixedStep() override;
    void _InitSet();
    void ShowValue(int value);

    Ref<ui::Label> Label_State;
    Ref<ui::Label> Label_Power;
    Ref<ui::Label> Label_Hp;
    Ref<ui::ProgressBar> ProgressBar;
    Ref<Node> BtnInfo;
    float m_CheckTutorialTime = 0.2f;
};
