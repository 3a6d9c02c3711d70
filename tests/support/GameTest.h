#pragma once

#include "support/GameDriver.h"

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

/// A test in the game's open window, with the platform's services and an empty stage. It fails on any
/// warning of Qt or QML.
class GameTest : public testing::Test, public GameDriver
{
protected:
    struct Unopened
    {
    };

    GameTest() { Open(); }
    /// For a fixture that sets the options before it calls Open.
    explicit GameTest(Unopened) {}

    ~GameTest() override
    {
        Quit();
        EXPECT_THAT(console.TakeWarnings(), testing::IsEmpty());
    }
};
