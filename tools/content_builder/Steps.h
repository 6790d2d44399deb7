#pragma once

#include <filesystem>

#include "content_builder/Workshop.h"
#include "content_builder/sources/Sources.h"

namespace builder {

/// Orders the core's XML tables, the client's JSON tables and both text tables.
void OrderTables(const Sources& sources, Workshop& workshop);

/// Orders what is used as it is written: templates, scenes, the kit, models and plain files.
void OrderCopies(const Sources& sources, Workshop& workshop);

/// Orders the textures and the atlases.
void OrderPictures(const Sources& sources, Workshop& workshop);

void OrderSounds(const Sources& sources, Workshop& workshop);

/// Orders the formation layouts of the galaxy map's fleets, every slot count of every kind.
void OrderFormations(const Sources& sources, Workshop& workshop);

/// Orders the opening video.
void OrderVideos(const Sources& sources, Workshop& workshop);

/// Lays the finished products out in `out` as the application's content, with its bundles, manifest and
/// configurations; or, given the content folder `newerThan`, as the version that follows that one.
void Publish(const Sources& sources, const Workshop& workshop, const std::filesystem::path& out,
             const std::filesystem::path& newerThan);

}  // namespace builder
