/*
 * Turns texts, text ids and result codes into toasts, which all leave through the hub's
 * MessageEvent. A result code is first mapped to a text id, and a code whose id has no text is
 * shown by its number. The refusal methods give a lost connection precedence over their own words.
 * ShowResult records the frame of that message, which ShowNotDone checks so as not to repeat it.
 */
#include "client/core_bridge/Msg.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace {

constexpr TextId kFirstResultText{999990000};
constexpr TextId kFirstBuildResultText{180};
constexpr TextId kUnknownResult{999999999};
/// The frame at which the lost connection's words were last shown.
int lostToldAt = -1;

}  // namespace

void Msg::Show(const std::string& text, int type) {
    if (SysPlugin::instance) SysPlugin::instance->MessageEvent(text, type);
}

// The type is not passed on, so a text shown by id goes out as type 0.
void Msg::Show(TextId id, int) {
    if (SysPlugin::instance) Show(SysPlugin::Sys_GetTextData(id));
}

void Msg::ShowResult(int result, int) {
    if (!SysPlugin::instance) return;
    // Noted only past the hub check, so a message that could not be shown does not silence a later
    // one.
    if (result == GameResult::CONNECTION_LOST) lostToldAt = Time::FrameCount();
    if (SysPlugin::HasText(ResultTextId(result))) return Show(ResultTextId(result));
    engine::Log::Warning("Result code {} has no text", result);
    Show(Format::Fill(SysPlugin::GetLocalTextData(kUnknownResult), result));
}

void Msg::ShowRefusal(TextId refusal, int result) {
    if (ShowIfLost(result)) return;
    // A result with words of its own says what happened; only one without them is told by its number.
    if (SysPlugin::HasText(ResultTextId(result))) return ShowResult(result);
    Show(Format::Text(refusal, result));
}

void Msg::ShowRefusal(const std::string& refusal, int result) {
    if (!ShowIfLost(result)) Show(refusal);
}

void Msg::ShowNotDone() {
    if (ToldLostThisFrame()) return;
    ShowResult(SysPluginNet::AnswersAreLost() ? GameResult::CONNECTION_LOST : GameResult::BASIC_FAIL);
}

bool Msg::ShowIfLost(int result) {
    if (result != GameResult::CONNECTION_LOST) return false;
    ShowResult(result);
    return true;
}

bool Msg::ToldLostThisFrame() {
    return lostToldAt == Time::FrameCount();
}

TextId Msg::ResultTextId(int result) {
    // Build results have a block of their own: BUILD_DATA_ERROR gives 180 and the code after it
    // 181. Outside that range the code is added to the other base, so 5 gives 999990005.
    const bool isBuildResult = result >= GameResult::BUILD_DATA_ERROR && result <= GameResult::BUILD_CREDIT_NOT_ENOUGH;
    return isBuildResult ? kFirstBuildResultText + result - GameResult::BUILD_DATA_ERROR : kFirstResultText + result;
}
