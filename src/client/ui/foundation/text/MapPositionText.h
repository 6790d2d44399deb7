#pragma once

#include <string>

/// "#map  X:x  Y:y" for a galaxy detail cell, in the blocks that every position line shows.
std::string MapPositionText(int mapID, int detailPointX, int detailPointY);
