/*
 * Builds the list of XML files and feeds them to the core from a coroutine. Init resets the
 * progress and starts that task, and the task moves m_Loaded forward, so the counts can be read
 * while it runs. A run that reaches its end sets bLoadXMLFinish; one that fails sets m_Failed,
 * reports the file and stops.
 */
#include "client/core_bridge/LoadData.h"

#include "client/content/patching/DataFileCopies.h"
#include "client/core_bridge/SysPlugin.h"
#include "platform/base/Files.h"

REGISTER_FACADE(LoadData, LoadXML);

namespace {

const std::string kTableFolder = "TestData/";
const std::string kConfigFile = kTableFolder + "config.xml";

/// The configuration, then the tables.
std::vector<std::string> ListCoreFiles() {
    std::vector<std::string> files{kConfigFile};
    for (const std::string& name : engine::ListFiles(engine::StreamingFolder() / kTableFolder)) {
        // The configuration already heads the list, so the scan leaves it out; otherwise it would
        // be loaded twice.
        if (name.ends_with(".xml") && kTableFolder + name != kConfigFile) files.push_back(kTableFolder + name);
    }
    return files;
}

/// Throws with the reason when the file cannot be read, by the client or by the core.
void Feed(const std::string& file, const DataFileCopies& copies) {
    const std::string xml = copies.Read(file).text;
    // Both calls answer null for success and a reason for failure.
    const char* problem = file == kConfigFile ? core_api::GameConfig_Load(xml.c_str())
                                              : core_api::GameData_LoadTable(file.c_str(), xml.c_str());
    if (problem) throw std::runtime_error(problem);
}

}  // namespace

void LoadData::Init() {
    // The earlier task reads m_Files and m_Loaded, so it has to stop before they are replaced.
    m_Feed.Stop();
    m_Files = ListCoreFiles();
    m_Loaded = 0;
    m_Failed = false;
    bLoadXMLFinish = false;
    m_Feed = Start(FeedAll());
}

Task LoadData::FeedAll() {
    const DataFileCopies copies = DataFileCopies::Current();
    // The count moves only after a file was accepted, so after a failure it is still the index of
    // the file that failed.
    for (; m_Loaded < TotalCount(); ++m_Loaded) {
        co_await Wait::Frame();
        try {
            Feed(m_Files[m_Loaded], copies);
        } catch (const std::runtime_error& error) {
            m_Failed = true;
            SysPlugin::instance->ShowServerError(fmt::format("Unable to read {}: {}", m_Files[m_Loaded], error.what()));
            co_return;
        }
    }
    bLoadXMLFinish = true;
}

int LoadData::FuncGameData_GetTableDataSize(int tableId) {
    return core_api::GameData_GetTableDataSize(tableId);
}
