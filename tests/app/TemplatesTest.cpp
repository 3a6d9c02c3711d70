#include "support/GameTest.h"

#include <QDirIterator>
#include <QQmlComponent>

namespace {

// A missing QML module or a misspelt type shows only when the file is loaded.
TEST_F(GameTest, EveryTemplateCompiles)
{
    int count = 0;
    QDirIterator files(":/qt/qml/Brimlow", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    for (; files.hasNext(); ++count) {
        const QQmlComponent component(Engine::Stage::Instance().QmlEngine(), QUrl("qrc" + files.next()));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
    EXPECT_GT(count, 0);
}

} // namespace
