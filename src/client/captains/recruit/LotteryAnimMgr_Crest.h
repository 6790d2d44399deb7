#pragma once

#include <vector>

#include "platform/scene/Component.h"

struct RevealedDraw;

class StartLotteryAnim_Crest;
class SpecialRewardAnim_Crest;
class EndLotteryAnim_Crest;

/// The reveal scene's controller: it adds its three parts to their children and chains them. The rows pop in, a
/// captain of a single draw has the stage until a tap, and at the end the prompt closes the scene. It stands on the
/// window stack: the back key ends a captain's stage, then skips to the prompt (the rows still to come at once), then
/// does what the prompt does, also while the prompt is still on its way after the skip.
class LotteryAnimMgr_Crest : public engine::Component {
public:
    void SetUp();
    void OnBack();
    void SetData(const std::vector<int>& itemIDs, const std::vector<int>& itemNums, const RevealedDraw& draw);
    /// Whether the open reveal still has rows to pop in; false without a reveal.
    static bool isPlayingList();
    /// Whether the open reveal has a captain's stage; false without a reveal.
    static bool isPlayingSpecial();

private:
    Ref<StartLotteryAnim_Crest> startLotteryAnim_;
    Ref<SpecialRewardAnim_Crest> specialRewardAnim_;
    Ref<EndLotteryAnim_Crest> endLotteryAnim_;
    /// The back key has skipped to the prompt.
    bool m_Skipped = false;
};
