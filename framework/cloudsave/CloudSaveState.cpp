/*
 * Builds the cloud record from a save state and the running device, and turns its stored dates
 * back into engine dates. Dates are held in serializable form and converted on each request, while
 * numbers are formatted only for the log text.
 */
#include "framework/cloudsave/CloudSaveState.h"

#include <utility>

#include "engine/device/Device.h"
#include "engine/loop/Application.h"
#include "engine/time/Clock.h"
#include "framework/serialization/JsonNumberFormat.h"

namespace Vorn::CloudSave {

namespace {

std::string NumberText(double value) {
    std::string text;
    Serialization::AppendShortestDouble(text, value);
    return text;
}

// SerializableDateTime raises out-of-range parts as it reads, so read a copy.
engine::DateTime DateOf(Serialization::SerializableDateTime record) { return record.DateTime(); }

}  // namespace

CloudSaveState::CloudSaveState(engine::ZeroInit) : startDate(engine::ZeroInit{}), saveDate(engine::ZeroInit{}) {}

// The parameters share their names with the fields: inside each initialiser's parentheses the name
// means the parameter, so saveState is moved from the argument. The save date is the moment of
// construction, so build the record when it is about to be used.
CloudSaveState::CloudSaveState(Save::SaveState saveState, double playTime, engine::DateTime startDate,
                               int totalSessions, bool overwriteLocal)
    : playTime(playTime),
      startDate(startDate),
      totalSessions(totalSessions),
      saveDate(engine::Clock::Now()),
      saveState(std::move(saveState)),
      buildVersion(engine::Application::Version()),
      deviceModel(engine::Device::Model()),
      operatingSystem(engine::Device::OperatingSystem()),
      overwriteLocal(overwriteLocal) {}

engine::DateTime CloudSaveState::StartDate() const { return DateOf(startDate); }

engine::DateTime CloudSaveState::SaveDate() const { return DateOf(saveDate); }

std::string CloudSaveState::ToString() const {
    return "[Play Time, " + NumberText(playTime) + "]\n[Save Date, " + saveDate.ToString() + "]\n[Save State, " +
           saveState.ToString() + "]";
}

}  // namespace Vorn::CloudSave
