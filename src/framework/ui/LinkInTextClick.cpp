/*
 * Finds web addresses in a label's plain text and replaces that text with HTML in which they are
 * links. CheckLinks walks the matches, escapes the text between them and sends each address
 * through ShortLink and LinkAsHtml. A click comes back through linkActivated to OpenLink.
 */
#include "framework/ui/LinkInTextClick.h"

#include "engine/core/Format.h"
#include "platform/ILinkOpener.h"
#include "platform/Services.h"

#include <QRegularExpression>

namespace {

// 9 + 3 dots + 16 = 28, so a shortened address is as long as the longest one shown whole.
constexpr int kLongestShown = 28;
constexpr int kHeadShown = 9;
constexpr int kTailShown = 16;

/// ShortLink's markup as the HTML that a label draws.
QString LinkAsHtml(QString markup)
{
    // The second group takes in the quotes, so href needs none of its own. Addresses matched by
    // CheckLinks hold no quotes or angle brackets, which leaves only the ampersand to escape.
    static const QRegularExpression link(R"(<(#\w+)><u><link=("[^"]*")>(.*)</link></u></color>)");
    return markup.replace('&', "&amp;").replace(link, R"(<a href=\2 style="color:\1">\3</a>)");
}

QString TextAsHtml(const QString& text)
{
    return text.toHtmlEscaped().replace('\n', "<br>");
}

} // namespace

QString LinkInTextClick::ShortLink(const QString& link)
{
    const QString shown =
        link.size() > kLongestShown ? link.left(kHeadShown) + "..." + link.right(kTailShown) : link;
    return Engine::Format("<#7f7fe5><u><link=\"{0}\">{1}</link></u></color>", link, shown);
}

void LinkInTextClick::CheckLinks()
{
    static const QRegularExpression address(
        R"(((http://|https://|www\.)([A-Z0-9.-:]{1,})\.[0-9A-Z?;~&#=\-_\./]{2,}))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

    const QString text = _textMessage ? _textMessage->property("text").toString() : _linkedText;
    // Equal text is this method's own output, which must not be escaped twice. A missing label
    // also ends here.
    if (text == _linkedText)
        return;
    _linkedText.clear();
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : address.globalMatch(text)) {
        _linkedText += TextAsHtml(text.mid(done, match.capturedStart() - done)) +
                       LinkAsHtml(ShortLink(match.captured()));
        done = match.capturedEnd();
    }
    _linkedText += TextAsHtml(text.mid(done));
    _textMessage->setProperty("textFormat", Qt::RichText);
    _textMessage->setProperty("text", _linkedText);
}

void LinkInTextClick::OnCreated()
{
    if (!_textMessage)
        _textMessage = parentItem();
    // Connected by name because QQuickItem itself declares no linkActivated.
    connect(_textMessage, SIGNAL(linkActivated(QString)), this, SLOT(OpenLink(QString)));
}

void LinkInTextClick::OpenLink(const QString& link)
{
    if (!link.isEmpty())
        Platform::Get<Platform::ILinkOpener>().Open(link);
}
