/*
 * Runs all tests, then stops Qt before returning their status.
 */
#include "support/QtEnvironment.h"

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    StopQt();
    return status;
}
