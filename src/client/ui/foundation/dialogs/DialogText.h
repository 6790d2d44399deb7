#pragma once

#include "client/core_bridge/TextId.h"

/// The texts that many dialogs share. All but the last are also start-up texts.
struct DialogText {
    static constexpr TextId kYes{100004001};
    static constexpr TextId kNo{100004002};
    static constexpr TextId kNoticeTitle{100005001};
    static constexpr TextId kConfirmTitle{100005002};
    static constexpr TextId kYouHave{102000004};
};
