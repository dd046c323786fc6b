#pragma once
// The save value tests' fixture: values made through the factory under a key, as the game's
// owners make them.

#include <gtest/gtest.h>

#include <string>

#include "framework/save/SaveValue.h"
#include "support/framework/save/SaveFixture.h"

namespace testing_support {

class SaveValueTest : public SaveFixture {
protected:
    template <class V>
    V& Make(const std::string& key) {
        V* value = Vorn::Save::SaveValue<>::CreateInstance<V>(key);
        EXPECT_NE(value, nullptr);
        return *value;
    }
};

}  // namespace testing_support
