/*
 * Enters the authentication classes in the type registry by their full names, which is how code
 * that finds classes through the registry comes to know them.
 */
#include "framework/authentication/AuthenticationTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/authentication/AuthComponent.h"
#include "framework/authentication/AuthComponentDeviceAndroid.h"
#include "framework/authentication/AuthComponentEditor.h"
#include "framework/authentication/AuthFlowController.h"
#include "framework/authentication/AuthenticationController.h"

namespace Vorn::Authentication {

// The components' order is the controller's discovery order.
void RegisterAuthenticationTypes(engine::TypeRegistry& registry) {
    // AuthenticationController has a deleted constructor, so no instance can exist and it is
    // registered as abstract; the component classes below are registered without that mark.
    registry.Class<AuthenticationController>("Vorn.Authentication.AuthenticationController").Abstract();
    registry.Class<AuthFlowController>("Vorn.Authentication.AuthFlowController").Abstract();
    registry.Class<AuthComponent>("Vorn.Authentication.AuthComponent");
    registry.Class<AuthComponentDeviceAndroid>("Vorn.Authentication.AuthComponentDeviceAndroid");
    registry.Class<AuthComponentEditor>("Vorn.Authentication.AuthComponentEditor");
}

}  // namespace Vorn::Authentication
