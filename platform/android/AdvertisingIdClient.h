#pragma once
// The device's advertising identifier, as the platform's advertising-id client gives it. On
// this machine it is a random version-4 UUID kept in the file "advertising-id" beside the
// device id, made once from the system's cryptographic random source. Never log it.

#include <string>
#include <utility>

namespace platform::android {

class Activity;

class AdvertisingIdClient {
public:
    AdvertisingIdClient() = delete;

    static constexpr const char* FileName = "advertising-id";

    class Info {
    public:
        explicit Info(std::string id) : id(std::move(id)) {}
        const std::string& GetId() const { return id; }

    private:
        std::string id;
    };

    // The identifier as the client reads it for the app's activity. Throws std::runtime_error
    // when it can be neither read nor kept: an identifier that changed with every run would be
    // worse than none.
    static Info GetAdvertisingIdInfo(const Activity& context);
};

}  // namespace platform::android
