#include "client/publisher_sdk/services/VYXPayment.h"
#include "platform/base/NotBuilt.h"

Maybe<std::string> VYXPayment::PriceOf(const std::string&) {
    NotBuilt("VYXPayment::PriceOf");
    return {};
}

void VYXPayment::Pay(const std::string&) {
    NotBuilt("VYXPayment::Pay");
}
