/*
 * Two helpers: one fills a bar's predicted part with a value held between 0 and 1, the other keeps
 * a missing row from filling the log.
 */
#include "client/shop/SpeedUpParts.h"

#include <set>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

void DrawPrediction(const Ref<ui::ProgressBar>& bar, float value) {
    if (!bar) return;
    if (const Ref<ui::Sprite> predicted = bar->Find<ui::Sprite>("Progress_02")) {
        predicted->SetFillAmount(std::clamp(value, 0.f, 1.f));
    }
}

void WarnMissingOnce(std::string_view what, int id) {
    static std::set<std::pair<std::string, int>> told;
    // The pair is the key, so the same id under another `what` is still logged once.
    if (!told.emplace(std::string(what), id).second) return;
    engine::Log::Warning("A list leaves out {} {}, which the designer tables lack", what, id);
}
