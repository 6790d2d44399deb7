#pragma once

/// The rows of the designer sound table that the shared windows play through AudioManager.
struct UISound {
    static constexpr int kBack = 1002;
    static constexpr int kTap = 1005;
    static constexpr int kClose = 1006;
    static constexpr int kConfirm = 1008;
    static constexpr int kReward = 2002;
};
