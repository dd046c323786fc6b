#pragma once
// Facts about the device the game runs on, and its clipboard. The unique id lives in the file
// "device-id" of the device's folder (DataFolders::Device), so it outlives a reinstall, as a
// phone's does; an id a player kept in the data folder itself moves there.

#include <string>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

class Device {
public:
    // 32 lower-case hex digits, made once and stored; a damaged file is replaced.
    static const std::string& UniqueIdentifier();

    static const std::string& Model();  // "Desktop" unless set
    static void SetModel(std::string model);
    static const std::string& OperatingSystem();  // this machine's kernel name, release, machine
    static void SetOperatingSystem(std::string text);
    static int ApiLevel();  // the operating system's API level the player reports, 33 unless set
    static void SetApiLevel(int level);
    static DeviceType Type();  // a handheld unless set
    static void SetType(DeviceType type);

    // In memory only.
    static const std::string& Clipboard();
    static void SetClipboard(std::string text);
};

}  // namespace engine
