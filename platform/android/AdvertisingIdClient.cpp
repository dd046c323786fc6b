/*
 * Gives out one advertising identifier per data folder, creating it on first need. A request is
 * answered from the runtime's state if it can be; otherwise the stored file is read, and only when
 * that yields no valid identifier is a random one made and written. The identifier is returned
 * only after it has been read or written successfully, and failures on the way throw.
 */
#include "platform/android/AdvertisingIdClient.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"

namespace platform::android {

namespace {

constexpr std::size_t UuidLength = 36;

// Kept in the current runtime, so the file is consulted only until an identifier has been
// obtained.
struct AdvertisingIdState {
    std::optional<std::string> id;
};

bool IsDashPosition(std::size_t index) { return index == 8 || index == 13 || index == 18 || index == 23; }

// Accepts lowercase digits only, the form NewUuid writes; uppercase text is rejected. The version
// and variant digits are not checked.
bool IsUuid(const std::string& text) {
    if (text.size() != UuidLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (IsDashPosition(i) ? c != '-' : !hex) return false;
    }
    return true;
}

std::array<std::uint8_t, 16> RandomBytes() {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t filled = 0;
    // `getrandom` may deliver fewer bytes than asked for or be interrupted by a signal, so the
    // loop continues behind the bytes it already has.
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::runtime_error(std::string("no random source (") + std::strerror(errno) + ")");
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string NewUuid() {
    static constexpr char hex[] = "0123456789abcdef";
    std::array<std::uint8_t, 16> bytes = RandomBytes();
    // Each mask keeps the random low bits and sets the fixed high ones: 0xAB becomes 0x4B here,
    // and 0xFF becomes 0xBF in the next line.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string uuid;
    for (std::uint8_t byte : bytes) {
        // The text's length so far decides where a dash goes: four bytes make 8 digits, so a dash
        // comes before the fifth byte. In all, 32 digits and 4 dashes give the 36 characters
        // IsUuid expects.
        if (IsDashPosition(uuid.size())) uuid += '-';
        uuid += hex[byte >> 4];
        uuid += hex[byte & 0x0F];
    }
    return uuid;
}

std::string Trimmed(std::string text) {
    const auto last = text.find_last_not_of(" \t\r\n");
    // Text of nothing but whitespace finds no last character and is erased from 0, leaving an
    // empty string.
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

// The stored identifier; none when the file is absent or holds none (logged).
std::optional<std::string> ReadStored(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return std::nullopt;
    std::string readError;
    std::optional<std::string> text = engine::ReadFileText(file, &readError);
    // A file that exists but cannot be read is an error, not a reason for a new identifier, which
    // would replace the one stored there.
    if (!text) throw std::runtime_error("could not read " + file.string() + " (" + readError + ")");
    std::string stored = Trimmed(*std::move(text));
    if (IsUuid(stored)) return stored;
    // Names the file but not its content, as an identifier must stay out of the log.
    engine::Log::Warning("Advertising id file " + file.string() + " holds no valid id; making a new one");
    return std::nullopt;
}

std::string LoadOrCreate() {
    std::error_code ignored;
    // The error can be ignored: if the folder is still absent, the write below fails and throws.
    std::filesystem::create_directories(engine::DataFolders::Device(), ignored);
    const std::filesystem::path file = engine::DataFolders::Device() / AdvertisingIdClient::FileName;
    if (std::optional<std::string> stored = ReadStored(file)) return *stored;
    std::string id = NewUuid();
    std::string writeError;
    if (!engine::WriteFileAtomically(file, id, &writeError))
        throw std::runtime_error("could not keep a new advertising id in " + file.string() + " (" + writeError + ")");
    return id;
}

}  // namespace

// On this machine every activity of the data folder reads the same identifier.
AdvertisingIdClient::Info AdvertisingIdClient::GetAdvertisingIdInfo(const Activity& /*context*/) {
    auto& state = engine::Runtime::Current().State<AdvertisingIdState>();
    // Assigned only on success, so after an exception the next call tries again.
    if (!state.id) state.id = LoadOrCreate();
    return Info(*state.id);
}

}  // namespace platform::android
