/*
 * Answers questions about the device from one state object in the current Runtime. Most values are
 * plain defaults that setters replace, but the unique id and the operating system text are found
 * on first use and then kept. The id comes from a file: one from the earlier location is moved
 * first, then the file is read and checked, and a new id is made and stored if that yields nothing
 * valid.
 */
#include "engine/device/Device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"

namespace engine {

namespace {

constexpr std::size_t IdLength = 32;

struct DeviceState {
    // Empty means not loaded yet; a loaded id has IdLength characters.
    std::string uniqueIdentifier;
    std::string model = "Desktop";
    // Optional rather than empty by default, so a text set to "" still counts as set.
    std::optional<std::string> operatingSystem;
    int apiLevel = 33;
    DeviceType type = DeviceType::Handheld;
    std::string clipboard;
};

DeviceState& State() { return Runtime::Current().State<DeviceState>(); }

std::string ThisMachinesOperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return "Unknown";
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

// Upper-case digits are refused, as NewDeviceId writes only lower-case ones.
bool IsDeviceId(const std::string& text) {
    return text.size() == IdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewDeviceId() {
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    while (id.size() < IdLength) {
        unsigned int bits = entropy();
        // Each 32-bit draw gives eight digits, lowest four bits first, so four draws fill the id.
        // IdLength must stay a multiple of 8, or the id would come out too long and fail
        // IsDeviceId.
        for (int i = 0; i < 8; ++i, bits >>= 4) id += hex[bits & 0x0F];
    }
    return id;
}

// Cuts white space at the end only, such as a final newline; text of nothing but white space
// becomes empty.
std::string Trimmed(std::string text) {
    const auto last = text.find_last_not_of(" \t\r\n");
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

// Ids of earlier builds lived in the data folder.
void MoveIdOfEarlierBuilds(const std::filesystem::path& file) {
    const auto earlier = DataFolders::Persistent() / "device-id";
    std::error_code ignored;
    // An id already in the device folder wins, and the earlier file is then left alone.
    if (std::filesystem::exists(file, ignored) || !std::filesystem::is_regular_file(earlier, ignored)) return;
    std::string error;
    const auto text = ReadFileText(earlier, &error);
    // The text is copied unchecked, since LoadOrCreateDeviceId validates it when it reads the new
    // file. The earlier file is removed only once the copy is written, so a failed move leaves it
    // in place.
    if (text && WriteFileAtomically(file, *text, &error)) {
        std::filesystem::remove(earlier, ignored);
        return;
    }
    Log::Warning("Could not move the device id from " + earlier.string() + " (" + error + ")");
}

std::string LoadOrCreateDeviceId() {
    std::error_code ignored;
    std::filesystem::create_directories(DataFolders::Device(), ignored);
    const auto file = DataFolders::Device() / "device-id";
    // Must run before the check for an existing file, or a moved id would be missed and replaced
    // by a new one.
    MoveIdOfEarlierBuilds(file);
    const bool existed = std::filesystem::exists(file, ignored);
    // A missing file is the normal first run and gives no warning, unlike one that is unreadable
    // or invalid.
    if (existed) {
        std::string readError;
        if (auto text = ReadFileText(file, &readError)) {
            std::string stored = Trimmed(*std::move(text));
            if (IsDeviceId(stored)) return stored;
            Log::Warning("Device id file " + file.string() + " holds no valid id; making a new device id");
        } else {
            Log::Warning("Could not read device id file " + file.string() + " (" + readError +
                         "); making a new device id");
        }
    }
    std::string id = NewDeviceId();
    std::string writeError;
    if (!WriteFileAtomically(file, id, &writeError))
        Log::Error("Could not store the device id in " + file.string() + " (" + writeError +
                   "); it lasts only this run");
    // Returned even when storing failed; UniqueIdentifier keeps it, so the id stays the same
    // within this runtime.
    return id;
}

}  // namespace

const std::string& Device::UniqueIdentifier() {
    auto& state = State();
    if (state.uniqueIdentifier.empty()) state.uniqueIdentifier = LoadOrCreateDeviceId();
    return state.uniqueIdentifier;
}

const std::string& Device::Model() { return State().model; }

void Device::SetModel(std::string model) { State().model = std::move(model); }

const std::string& Device::OperatingSystem() {
    auto& state = State();
    if (!state.operatingSystem) state.operatingSystem = ThisMachinesOperatingSystem();
    return *state.operatingSystem;
}

void Device::SetOperatingSystem(std::string text) { State().operatingSystem = std::move(text); }

int Device::ApiLevel() { return State().apiLevel; }

void Device::SetApiLevel(int level) { State().apiLevel = level; }

DeviceType Device::Type() { return State().type; }

void Device::SetType(DeviceType type) { State().type = type; }

const std::string& Device::Clipboard() { return State().clipboard; }

void Device::SetClipboard(std::string text) { State().clipboard = std::move(text); }

}  // namespace engine
