#pragma once

#include <string>
#include <string_view>

#include "client/ui/widgets/text/WordReveal.h"

/// Reveals a title while what is still to come flickers with random characters.
class RandomWords : public WordReveal {
public:
    /// Seconds between flickers, and between revealed characters.
    float PerSecond = 0.02f;
    float StopSecond = 0.04f;
    /// 0 flickers one character, 1 all that are to come, and anything else none.
    int Mode = 0;
    std::string StrRandon = "023456789AEOUBEHMNPRSXZ";

    /// Reveals the text that its own label shows now.
    void SetUp();
    void SetString(Ref<Node> LableObj, std::string_view strString) override;

private:
    void OnFrame() override;
    void ResetPace();
    std::string Flicker() const;

    float StopTime = 0;
    FIELDS(PerSecond, StopSecond, Mode, StrRandon);
};
