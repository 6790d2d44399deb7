#pragma once

#include <string>

// The designer constants of assets/tables/ModulusData/, which the client reads too.

namespace offline {

/// Empty when there is no such constant.
const std::string& ConstantText(int id);
/// The first of its comma-separated numbers; 0 when it has none.
float Constant(int id);
int WholeConstant(int id);

}  // namespace offline
