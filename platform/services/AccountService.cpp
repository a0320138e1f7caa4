#include "platform/services/AccountService.h"

#include "platform/services/AccountLocal.h"

namespace platform {
namespace {

std::unique_ptr<AccountService>& Installed() {
    static std::unique_ptr<AccountService> service = std::make_unique<LocalAccountService>();
    return service;
}

}  // namespace

AccountService& AccountService::Current() {
    return *Installed();
}

void AccountService::Install(std::unique_ptr<AccountService> service) {
    Installed() = service ? std::move(service) : std::make_unique<LocalAccountService>();
}

}  // namespace platform
