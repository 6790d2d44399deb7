/*
 * Buffers battle lines stamped with seconds since the start and appends them to one text file.
 * NewLog sets the start time and the path, Save fills the buffer, and _CombineStr joins the lines
 * and hands them to _Save. All of it works on the one shared instance, so NewLog has to run before
 * lines can reach a file.
 */
#include "client/battle/regional/BattleLog.h"

#include "client/ui/foundation/text/Format.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"

namespace {

constexpr std::size_t kBatch = 10;

}  // namespace

BattleLog& BattleLog::instance() {
    static BattleLog log;
    return log;
}

void BattleLog::NewLog() {
    BattleLog& log = instance();
    log.startTime = engine::Time::UnixMilliseconds();
    const engine::DateTime now = engine::DateTime::FromUnixMilliseconds(log.startTime).ToLocal();
    const std::string name = engine::Concat(now.Year(), "_", now.Month(), "_", now.Day(), "__", now.Hour(), "h",
                                            now.Minute(), "m", now.Second(), "s.txt");
    log.filePath = (engine::DataFolder() / name).string();
}

void BattleLog::Save(const std::string& text) {
    BattleLog& log = instance();
    // Measured before the new line goes in, so the eleventh line triggers the write and is part of
    // it.
    const bool full = log.listTempLog.size() >= kBatch;
    const auto elapsed = static_cast<int>((engine::Time::UnixMilliseconds() - log.startTime) / 1000);
    log.listTempLog.push_back(engine::Concat("[", Format::SecondsFormat_WithString(elapsed), "] ", text));
    if (full) log._CombineStr();
}

void BattleLog::Stop() {
    BattleLog& log = instance();
    if (SAVELOG)
        log._CombineStr();
    else
        log.listTempLog.clear();
}

void BattleLog::_CombineStr() {
    std::string text;
    for (const std::string& line : listTempLog) text += line + "\n";
    listTempLog.clear();
    _Save(text);
}

void BattleLog::_Save(const std::string& text) const {
    // No path is set until NewLog has run.
    if (filePath.empty()) return;
    try {
        // A file that cannot be read yet, as at the first write, counts as empty old content.
        const std::string old = engine::TryReadFile(filePath).value_or("");
        engine::WriteFile(filePath, old + text + "\n", engine::Durability::Unsynced);
    } catch (const engine::FileError& error) {
        engine::Log::Warning("[BattleLog] {}", error.what());
    }
}
