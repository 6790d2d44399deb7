#pragma once

/// A key of the designer text table.
using TextId = int;
