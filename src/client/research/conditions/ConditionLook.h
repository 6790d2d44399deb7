#pragma once

#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/ui/Label.h"

/// What both families of requirement rows look like.
struct ConditionLook {
    static constexpr TextId kGo{100004003};

    /// An unmet row is red and offers its go button.
    static void Show(bool met, const Ref<ui::Label>& text, const Ref<Node>& goButton) {
        text->SetColor(met ? Color::White() : Format::GetConditionUnPassColor());
        goButton->SetActive(!met);
    }

    static void CaptionGoButton(const Ref<Node>& goButton) {
        goButton->Child<ui::Label>("Label")->SetText(Format::GetTextData(kGo));
    }
};
