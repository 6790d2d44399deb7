#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// One buff line of the research windows: its name, its value and a mark for a new or a better buff.
class Tech_Buff_Module : public engine::Component {
public:
    void SetNewBuff();
    void SetImproveBuff();
    void SetBuffName(std::string_view _text) { BuffName->SetText(_text); }
    void SetBuffText(std::string_view _text) { BuffText->SetText(_text); }
    void SetBuffNameolor(Color col) { BuffName->SetColor(col); }
    void SetBuffTextColor(Color col) { BuffText->SetColor(col); }
    /// Centres the value under the name, or puts it at the row's left.
    void SetBuffNameCenter(bool yes);

    Ref<ui::Label> BuffName;
    Ref<ui::Label> BuffText;
    Ref<Node> newbuff;
    Ref<Node> improvebuff;

private:
    void OnCreated() override;
    FIELDS(BuffName, BuffText, newbuff, improvebuff);
};
