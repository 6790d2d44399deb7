/*
 * Moves NowNumber towards FinalNumber and writes it out until the label reads m_FinalText; that
 * match of texts is what stops the count. SetTarget() sets both ends, and OffsetType picks the
 * stepping. Approach() cuts a step to what remains, so the target is not passed in either
 * direction.
 */
#include "client/ui/widgets/text/DynamicNumbers.h"

#include <algorithm>

#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(DynamicNumbers);

void DynamicNumbers::SetTarget(int Value1, int Value2) {
    if (Value2 < 0) return;
    NowNumber = PreNumber = Value1;
    FinalNumber = Value2;
    m_FinalText = Format::ValueFormat(Value2);
    ActTime = 0;
}

void DynamicNumbers::SetTarget(std::string_view Value1, int Value2) {
    SetTarget(engine::TryParse<int>(engine::Replace(Value1, ",", "")).value_or(0), Value2);
}

void DynamicNumbers::OnFrame() {
    const Ref<ui::Label> label = Child<ui::Label>(".");
    if (label->Text() == m_FinalText) return;
    ActTime += Time::Delta();
    if (OffsetType && ActTime < PerSecond) return;
    ActTime = 0;
    OffsetType ? StepByTime() : StepByFrame();
    label->SetText(Format::ValueFormat(NowNumber));
}

void DynamicNumbers::Approach(int64_t step) {
    step = std::min(step, Remaining());
    NowNumber = static_cast<int>(NowNumber + (FinalNumber > NowNumber ? step : -step));
}

void DynamicNumbers::StepByFrame() {
    // Remaining() is read anew for each rung, so one frame can take several: from 3000 away it
    // steps 1000, 100, 25 and 1, which leaves 1874.
    for (const auto& [beyond, step] : {std::pair{2999, 1000}, {299, 100}, {39, 25}, {0, 1}}) {
        if (Remaining() > beyond) Approach(step);
    }
}

void DynamicNumbers::StepByTime() {
    const bool isNear = engine::Divide(Remaining(), Offset) < 2;
    // From 0 to 100 with an Offset of 10 the step is 11: eight steps reach 88, and with 12 left
    // the ninth goes straight to 100.
    Approach(isNear ? Remaining() : std::abs(int64_t{FinalNumber} - PreNumber) / Offset + 1);
}
