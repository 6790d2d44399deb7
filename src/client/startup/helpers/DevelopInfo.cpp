/*
 * The build time is the moment this source was last compiled.
 */
#include "client/startup/helpers/DevelopInfo.h"

const std::string_view DevelopInfo::BuildTime = __DATE__ " " __TIME__;
