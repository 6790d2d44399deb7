#include "client/publisher_sdk/services/VYXTranslator.h"
#include "platform/base/NotBuilt.h"

void VYXTranslator::Translate(const std::vector<std::string>&, const std::string&,
                              Action<const std::vector<std::string>&> done) {
    NotBuilt("VYXTranslator::Translate");
    done({});
}
