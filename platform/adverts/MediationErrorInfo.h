#pragma once
// Why the mediation SDK could not load or show an advert.

#include <string>

namespace platform::adverts {

struct MediationErrorInfo {
    std::string message;
};

}  // namespace platform::adverts
