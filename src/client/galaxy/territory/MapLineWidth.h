#pragma once

/// A line width given in map units, as the world draws it: the galaxy's world is not drawn one unit to a map unit.
/// Without a galaxy scene the width is taken as it is.
float MapLineWidth(float mapUnits);
