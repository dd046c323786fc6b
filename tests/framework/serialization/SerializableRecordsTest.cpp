/*
 * Checks the records that store dates, time spans and date ranges as plain integer fields, by
 * serializing them, reading them back and converting them to engine types. Values built by a
 * constructor and values read from text behave differently, since reading can leave fields at zero
 * until the date is asked for. Out-of-range values end in a default and a log line, not in an
 * exception.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/time/DateTime.h"
#include "framework/core/ProgramTypes.h"
#include "framework/serialization/SerializableDateRange.h"
#include "framework/serialization/SerializableDateTime.h"
#include "framework/serialization/SerializableTimeSpan.h"
#include "framework/serialization/Serializer.h"

namespace {

using namespace Vorn::Serialization;
using engine::DateTime;

class SerializableRecordsTest : public ::testing::Test {
protected:
    // The runtime member is already built when this body runs, so the type registry is installed
    // while the runtime is alive and before any test serializes a record.
    SerializableRecordsTest() {
        engine::Log::SetCapture(true);
        engine::UseTypeRegistry(Vorn::Core::BuildProgramTypes(nullptr));
    }
    engine::Runtime runtime;
};

TEST_F(SerializableRecordsTest, DateTimeRecordWritesAndReadsItsSixFields) {
    SerializableDateTime record(DateTime(2024, 5, 1, 13, 4, 9));
    const std::string text = Serializer::Serialize(record).Value();
    EXPECT_EQ(text, "{\"year\":2024,\"month\":5,\"day\":1,\"hour\":13,\"minute\":4,\"second\":9}");
    // The day comes first in this text: 01/05/2024 is the first of May.
    EXPECT_EQ(record.ToString(), "01/05/2024 13:04:09");
    JsonResult<SerializableDateTime> back = Serializer::Deserialize<SerializableDateTime>(text);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value().DateTime(), DateTime(2024, 5, 1, 13, 4, 9));
}

TEST_F(SerializableRecordsTest, ComponentsBelowTheirRangeAreClamped) {
    // The constructor raises the low values itself: the text written right afterwards already
    // holds 1 for the date parts and 0 for the time parts.
    SerializableDateTime record(0, 0, 0, -1, -1, -1);
    EXPECT_EQ(Serializer::Serialize(record).Value(),
              "{\"year\":1,\"month\":1,\"day\":1,\"hour\":0,\"minute\":0,\"second\":0}");
    EXPECT_EQ(record.DateTime(), DateTime(1, 1, 1));
}

TEST_F(SerializableRecordsTest, ADateReadFromEmptyTextStartsAtZeroAndReadsAsYearOne) {
    JsonResult<SerializableDateTime> read = Serializer::Deserialize<SerializableDateTime>("{}");
    ASSERT_TRUE(read) << read.Error();
    SerializableDateTime& record = read.Value();
    // Has to run before DateTime() is called, because that call raises the zero date parts to 1
    // and keeps them so; afterwards the text would no longer show zeros.
    EXPECT_EQ(Serializer::Serialize(record).Value(),
              "{\"year\":0,\"month\":0,\"day\":0,\"hour\":0,\"minute\":0,\"second\":0}");
    EXPECT_EQ(record.DateTime(), DateTime(1, 1, 1));
    EXPECT_EQ(record.Year(), 1);  // raised and kept
    EXPECT_EQ(record.Month(), 1);
    EXPECT_EQ(record.Hour(), 0);

    JsonResult<SerializableDateTime> partial =
        Serializer::Deserialize<SerializableDateTime>("{\"year\":2024,\"month\":2}");
    ASSERT_TRUE(partial);
    // The missing day was read as 0 and is raised to 1, while the given year and month stay.
    EXPECT_EQ(partial.Value().DateTime(), DateTime(2024, 2, 1));
}

TEST_F(SerializableRecordsTest, ComponentsBeyondTheCalendarGiveTheDefaultAndALogLine) {
    for (const char* text : {"{\"year\":2024,\"month\":13,\"day\":1}", "{\"year\":2024,\"month\":4,\"day\":31}",
                             "{\"year\":2024,\"month\":1,\"day\":1,\"hour\":24}"}) {
        // Clears the lines of the previous row, so the message checked below must come from this
        // one.
        engine::Log::ClearCaptured();
        SerializableDateTime record = Serializer::Deserialize<SerializableDateTime>(text).Value();
        EXPECT_FALSE(record.TryGetDateTime()) << text;
        // Values that are too high are not pulled back as low ones are: 31 April does not become
        // 30 April but gives the default DateTime.
        EXPECT_EQ(record.DateTime(), DateTime()) << text;
        EXPECT_TRUE(engine::Log::AnyContaining("is not a calendar date and time")) << text;
    }
}

TEST_F(SerializableRecordsTest, TimeSpanRecord) {
    // The 900 milliseconds have no field in the record, so the span comes back as 1 day, 2 hours,
    // 3 minutes and 4 seconds.
    const engine::TimeSpan span = engine::TimeSpan(1, 2, 3, 4, 900);
    SerializableTimeSpan record = SerializableTimeSpan::FromTimeSpan(span);
    EXPECT_EQ(Serializer::Serialize(record).Value(), "{\"days\":1,\"hours\":2,\"minutes\":3,\"seconds\":4}");
    EXPECT_EQ(record.TimeSpan(), engine::TimeSpan(1, 2, 3, 4));
    SerializableTimeSpan negative = SerializableTimeSpan::FromTimeSpan(-span);
    EXPECT_EQ(negative.days, -1);
    // Every part of a negative span carries the sign, and the fraction is cut towards zero: -4.9
    // seconds gives -4, not -5.
    EXPECT_EQ(negative.seconds, -4);
    EXPECT_EQ(SerializableTimeSpan(90).TimeSpan(), engine::TimeSpan::FromSeconds(90));
    // The parts are added with their own signs, so one minute and -30 seconds make 30 seconds.
    EXPECT_EQ(SerializableTimeSpan(1, -30).TimeSpan(), engine::TimeSpan::FromSeconds(30));

    JsonResult<SerializableTimeSpan> read = Serializer::Deserialize<SerializableTimeSpan>("{\"minutes\":5}");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().TimeSpan(), engine::TimeSpan::FromMinutes(5));

    // This many days exceeds what a time span can hold; the conversion gives zero and logs instead
    // of wrapping around.
    SerializableTimeSpan huge(std::numeric_limits<std::int32_t>::max(), 0, 0, 0);
    EXPECT_EQ(huge.TimeSpan(), engine::TimeSpan::Zero());
    EXPECT_TRUE(engine::Log::AnyContaining("beyond the range of a time span"));
}

TEST_F(SerializableRecordsTest, DateRangeStoresOnlyItsRecordsAndAnswersFromThem) {
    SerializableDateRange range(DateTime(2024, 1, 2, 3, 4, 5), DateTime(2024, 2, 3));
    const std::string text = Serializer::Serialize(range).Value();
    EXPECT_EQ(text,
              "{\"from\":{\"year\":2024,\"month\":1,\"day\":2,\"hour\":3,\"minute\":4,\"second\":5},"
              "\"to\":{\"year\":2024,\"month\":2,\"day\":3,\"hour\":0,\"minute\":0,\"second\":0}}");
    JsonResult<SerializableDateRange> back = Serializer::Deserialize<SerializableDateRange>(text);
    ASSERT_TRUE(back) << back.Error();
    // Reading through the base type shows that code which knows only General::DateRange also gets
    // the dates that were read from text.
    const Vorn::General::DateRange& base = back.Value();
    EXPECT_EQ(base.From(), DateTime(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(base.To(), DateTime(2024, 2, 3));
    // Empty text leaves the inner records at zero too, and From raises them to year one like a
    // single date record.
    EXPECT_EQ(Serializer::Deserialize<SerializableDateRange>("{}").Value().From(), DateTime(1, 1, 1));
}

}  // namespace
