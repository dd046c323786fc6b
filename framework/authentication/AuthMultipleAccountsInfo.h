#pragma once
// A link that found its identifier on another account: the primary component and the one
// whose link failed.

namespace Vorn::Authentication {

class AuthComponent;

struct AuthMultipleAccountsInfo {
    AuthComponent* PrimaryAuthComponent = nullptr;
    AuthComponent* RecoverableAuthComponent = nullptr;
};

}  // namespace Vorn::Authentication
