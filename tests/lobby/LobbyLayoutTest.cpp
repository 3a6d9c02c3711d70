/*
 * Measures the lobby in German at several window sizes and checks that a caption and a window
 * title keep at least 8 units from their neighbours. Both tests launch the lobby and set the
 * language before they look up the items, then resize and compare rectangles in scene coordinates,
 * which lets items with different parents be measured against each other.
 */
#include "framework/settings/Localization.h"
#include "support/OnlineTest.h"

#include <QQuickItem>

namespace {

/// Where a label's text is drawn, in the scene: a short text takes only the middle of its label.
QRectF DrawnText(const QQuickItem* label)
{
    const QRectF box = label->mapRectToScene(label->boundingRect());
    // With a box from 100 to 200 and a contentWidth of 40, the result runs from 130 to 170. This
    // holds for text that is centred in its label.
    const double width = label->property("contentWidth").toDouble();
    return {box.center().x() - width / 2, box.y(), width, box.height()};
}

TEST_F(OnlineTest, ThePromotionsCaptionKeepsClearOfTheTabLabelsBesideItInGerman)
{
    LaunchAs(Player::Returning);
    Localization::instance->SetCurrentLanguage("German");
    ASSERT_TRUE(WaitFor("promoButton/caption"));
    for (const QSize size : {QSize(540, 960), QSize(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Resize(size);
        QStringList captions;
        // The button turns through its promotions.
        for (int turn = 0; turn < 6; ++turn) {
            Advance(8.05);
            const QQuickItem* badge = Find("promoButton/caption");
            const QRectF caption = badge->mapRectToScene(badge->boundingRect());
            captions << TextOf("promoButton/caption");
            SCOPED_TRACE(captions.last().toStdString());
            EXPECT_GE(caption.left() - DrawnText(Find("myWorkButton/label")).right(), 8);
            EXPECT_GE(DrawnText(Find("importTabButton/label")).left() - caption.right(), 8);
        }
        // Proves that the turns brought up both promotions; without it the gaps might have been
        // measured on a single caption.
        EXPECT_TRUE(captions.contains("Geschenk") && captions.contains("Angebot"))
            << captions.join(", ").toStdString();
    }
}

TEST_F(OnlineTest, AWindowsLongTitleStandsInTheMiddleOnOneLineClearOfTheCloseButton)
{
    LaunchAs(Player::Returning);
    // In Bloom costs 300 coins, so this wallet just covers it and the confirmation can open.
    SetWallet({.Coins = 300});
    Localization::instance->SetCurrentLanguage("German");
    Press("In Bloom");
    Advance(0.6);
    Press("buyButton");
    ASSERT_TRUE(WaitFor("albumConfirm/windowTitle"));
    for (const QSize size : {QSize(540, 960), QSize(540, 1170), QSize(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Resize(size);
        Advance(0.6);
        const QQuickItem* title = Find("albumConfirm/windowTitle");
        const QQuickItem* card = Find("albumConfirm/windowCard");
        const QQuickItem* close = Find("albumConfirm/closeButton");
        // The gaps mean something only for the long title, so any other text ends the test here.
        ASSERT_EQ(TextOf("albumConfirm/windowTitle"), "Album freigeschaltet!");
        EXPECT_EQ(title->property("lineCount").toInt(), 1);
        const QRectF drawn = DrawnText(title);
        const QRectF frame = card->mapRectToScene(card->boundingRect());
        EXPECT_NEAR(drawn.center().x(), frame.center().x(), 1);
        EXPECT_GE(close->mapRectToScene(close->boundingRect()).left() - drawn.right(), 8);
    }
}

} // namespace
