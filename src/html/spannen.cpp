// Bold spans and web-search spans. A span ends at its closing mark, or at a
// terminator, which then stays behind the converted span, so a tag written
// by an earlier pass and a line end stay whole.

#include "html/seitenhilfen.h"
#include "html/verweislaeufe.h"

#include <QUrl>

using namespace Seitenhilfen;

namespace Verweislaeufe {

namespace {

const QChar kFettAuf(0x2039);   // Windows-1252 139
const QChar kFettZu(0x203A);    // Windows-1252 155
const QChar kPunkt(0x00B7);     // Windows-1252 183

bool beendetFett(QChar c)
{
    return c == kFettZu || c == u'\t' || c == u'\r' || c == u'<';
}

bool beendetSuche(QChar c)
{
    return c == kPunkt || c == u'\t' || c == u'\r' || c == u'.' || c == u',' || c == u')' || c == u'<';
}

// Runs over every span opened by `auf`: `umsetzen` gives what takes the place
// of the words; the marks go, a terminator stays.
template <typename Ende, typename Umsetzen>
QString spannenLauf(const QString& text, QChar auf, QChar zu, Ende beendet, Umsetzen umsetzen)
{
    qsizetype p = text.indexOf(auf);
    if (p < 0)
        return text;
    const qsizetype n = text.size();
    QString aus;
    aus.reserve(n + n / 4);
    qsizetype rest = 0;
    for (; p >= 0; p = text.indexOf(auf, rest)) {
        qsizetype ende = p + 1;
        while (ende < n && !beendet(text[ende]))
            ++ende;
        aus += QStringView(text).mid(rest, p - rest);
        aus += umsetzen(text.mid(p + 1, ende - p - 1));
        rest = ende < n && text[ende] == zu ? ende + 1 : ende;
    }
    aus += QStringView(text).mid(rest);
    return aus;
}

QString suchlink(const QString& worte)
{
    const QString klein = worte.toLower();
    QString frage = klein;
    frage.replace(u' ', u'+');
    if (Fuehrende_Zahl(frage) != 0 || frage.size() < 2)
        return worte;
    // Percent-encoded, so the unquoted address ends only at its blank.
    QByteArray wert = QUrl::toPercentEncoding(klein, " ");
    wert.replace(' ', '+');
    return QLatin1String("<A HREF=http://") + kSuchmaschine + QLatin1String("/search?&q=")
           + QString::fromLatin1(wert) + QLatin1String(" TARGET=\"_blank\"><B>&nbsp;") + worte
           + QLatin1String("</B></A>");
}

} // namespace

QString Fettspannen(const QString& text)
{
    return spannenLauf(text, kFettAuf, kFettZu, beendetFett, [](const QString& worte) {
        return QLatin1String("<B>") + worte + QLatin1String("</B>");
    });
}

QString Suchspannen(const QString& text)
{
    return spannenLauf(text, kPunkt, kPunkt, beendetSuche, suchlink);
}

} // namespace Verweislaeufe
