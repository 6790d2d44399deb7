#pragma once

#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/records/MapRecords.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/Neighbours.h"

// Makes the galaxy from one fixed seed, so that every player and every test starts in the same one.

namespace offline {

/// Nothing is placed at random within this many cells of where new players start; it is laid out by hand.
constexpr int kStartClearing = 90;

Sector GenerateSector(Cell corner);
/// Adds objects until the sector holds its share of each kind, and sets when that is next due.
void FillSector(Sector& sector, Dice& dice);
/// Whether the sector lies round the start, where the galaxy is busiest.
bool IsBusy(const Sector& sector);

/// The other players, and the guilds that they belong to.
NeighboursState GenerateNeighbours();

MapObject MakeObject(Cell cell, const ObjectData& row);
/// The centre of some tile of the box.
Cell RandomTile(int map, const Box& box, Dice& dice);
/// A level out of 1 to `highest` that suits a zone of that richness; the lower ones are the more common.
int RandomLevel(int richness, int highest, Dice& dice);

}  // namespace offline
