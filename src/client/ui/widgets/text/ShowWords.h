#pragma once

#include "client/ui/widgets/text/WordReveal.h"

/// Types its label's text out, beginning when it starts.
class ShowWords : public WordReveal {
public:
    /// Seconds for each character.
    float PerSecond = 0.08f;

private:
    void OnStarted() override;
    void OnFrame() override;

    FIELDS(PerSecond);
};
