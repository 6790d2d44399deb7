#pragma once

#include <string>
#include <vector>

#include "core_api/Session.h"
#include "platform/scene/Component.h"

/// Feeds the core its configuration and its XML tables, one file a frame.
class LoadData : public engine::Component {
public:
    /// Starts from the first file. One that cannot be read ends the feed in a server error that names it.
    void Init();

    int LoadedCount() const { return m_Loaded; }
    int TotalCount() const { return static_cast<int>(m_Files.size()); }
    bool HasFailed() const { return m_Failed; }

    /// The rows of a `core_api::TableId`.
    static int FuncGameData_GetTableDataSize(int tableId);

    bool bLoadXMLFinish = false;

private:
    Task FeedAll();

    std::vector<std::string> m_Files;
    engine::TaskHandle m_Feed;
    int m_Loaded = 0;
    bool m_Failed = false;
};
