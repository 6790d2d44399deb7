#pragma once

#include "platform/scene/Component.h"

/// The screen that asks for, and shows, a content download.
class DownloadUI : public engine::Component {
public:
    void SetUp();
    void RegisterOnDownloadFinished(Action<> callback);
    void DownloadFrontWork();
};
