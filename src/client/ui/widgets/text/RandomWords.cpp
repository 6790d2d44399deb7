/*
 * Runs two clocks in OnFrame(): StopTime reveals the next character, and ActTime redraws the label
 * with a fresh random tail. SetUp() or SetString() supplies the text, and the pace is set after it
 * because PaceOr() divides by its length.
 */
#include "client/ui/widgets/text/RandomWords.h"

#include <algorithm>

#include "platform/base/Checked.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(RandomWords);

void RandomWords::SetUp() {
    AdoptOwnLabel();
    ResetPace();
}

void RandomWords::SetString(Ref<Node> LableObj, std::string_view strString) {
    if (!LableObj) return;
    WordReveal::SetString(LableObj, strString);
    ResetPace();
}

void RandomWords::ResetPace() {
    StopTime = 0;
    StopSecond = PaceOr(StopSecond);
}

void RandomWords::OnFrame() {
    if (!IsRevealing()) return;
    StopTime += Time::Delta();
    if (StopTime >= StopSecond) {
        StopTime = 0;
        ++strIndex;
        // Makes the redraw due in this same frame. After the last character IsRevealing() is
        // false, so a later frame would not draw it.
        ActTime = PerSecond;
    }
    ActTime += Time::Delta();
    if (ActTime < PerSecond) return;
    ActTime = 0;
    ShowRevealed(Flicker());
}

std::string RandomWords::Flicker() const {
    const size_t hidden = strShow.size() - strIndex;
    std::string tail(Mode == 1 ? hidden : Mode == 0 ? std::min<size_t>(hidden, 1) : 0, ' ');
    for (char& letter : tail) letter = StrRandon.at(engine::Random::Global().Range(0, engine::Count(StrRandon) - 1));
    return tail;
}
