#include "platform/services/AccountService.h"

#include "platform/services/AccountLocal.h"
#include "platform/ServiceSlot.h"

namespace platform {

AccountService& AccountService::Current() {
    return ServiceSlot<AccountService, LocalAccountService>::Current();
}

void AccountService::Install(std::unique_ptr<AccountService> service) {
    ServiceSlot<AccountService, LocalAccountService>::Install(std::move(service));
}

}  // namespace platform
