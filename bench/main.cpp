#include "Row.h"
#include "support/QtEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    const bool allMet = Bench::RunRows(argc > 1 ? argv[1] : "all");
    StopQt();
    // A driver that misses an item says so as a test failure, and what it measured then is worthless.
    const bool driverFailed = testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    return allMet && !driverFailed ? 0 : 1;
}
