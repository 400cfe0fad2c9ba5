// The strict readers of stored setting values: a value that does not parse whole, or does not
// fit its type, is refused so that the default it would replace stays.
#include "model/CSettingsProfile.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsProfile, StoredNumbersMustBeWholeNumbers)
{
    struct Case {
        const char* text;
        bool accepted;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5},      {" 2e3 ", true, 2000.0}, {"+3", true, 3.0},   {"-0.25", true, -0.25},
        {"0.0208333", true, 0.0208333},
        {"abc", false, 0.0},     {"12abc", false, 0.0},   {"", false, 0.0},    {"   ", false, 0.0},
        {"nan", false, 0.0},     {"inf", false, 0.0},     {"+-3", false, 0.0}, {"1,5", false, 0.0},
        {"1e999", false, 0.0},
    };
    for (const Case& c : cases) {
        double value = -123.0;
        EXPECT_EQ(c.accepted, ParseSettingNumber(c.text, value)) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(c.accepted ? c.value : -123.0, value) << '"' << c.text << '"';
    }
}

TEST(SettingsProfile, StoredIntegersMustFitTheirType)
{
    struct Case {
        const char* text;
        long long minimum;
        long long maximum;
        bool accepted;
        long long value;
    };
    const Case cases[] = {
        {"255", 0, 255, true, 255},     {"256", 0, 255, false, 0},  {"-1", 0, 255, false, 0},
        {" 7 ", 0, 255, true, 7},       {"3.5", 0, 255, false, 0},  {"x", 0, 255, false, 0},
        {"-5", -10, 10, true, -5},      {"99999999999999999999", 0, 255, false, 0},
    };
    for (const Case& c : cases) {
        long long value = -77;
        EXPECT_EQ(c.accepted, ParseSettingInteger(c.text, c.minimum, c.maximum, value)) << '"' << c.text << '"';
        EXPECT_EQ(c.accepted ? c.value : -77, value) << '"' << c.text << '"';
    }
}

} // namespace
