#include "formatter/weblinks.h"

#include "formatter/formatierlauf.h"
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "platform/sicherespeichern.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Webbilder {

namespace {

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Webbilder)
};

// "&amp;" and the like in an attribute value; unknown names stay as written.
QString entitaetenAufloesen(const QString& wert)
{
    if (!wert.contains(u'&'))
        return wert;
    QString ergebnis;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const qsizetype ende = wert.at(i) == u'&' ? wert.indexOf(u';', i + 1) : -1;
        if (ende < 0 || ende - i > 10) {
            ergebnis += wert.at(i);
            continue;
        }
        const QString name = wert.mid(i + 1, ende - i - 1);
        QString ersatz;
        if (name == u"amp")
            ersatz = QStringLiteral("&");
        else if (name == u"quot")
            ersatz = QStringLiteral("\"");
        else if (name == u"apos")
            ersatz = QStringLiteral("'");
        else if (name == u"lt")
            ersatz = QStringLiteral("<");
        else if (name == u"gt")
            ersatz = QStringLiteral(">");
        else if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X')
                                  ? name.mid(2).toUInt(&ok, 16)
                                  : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF)
                ersatz = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        }
        if (ersatz.isEmpty()) {
            ergebnis += wert.at(i);
            continue;
        }
        ergebnis += ersatz;
        i = ende;
    }
    return ergebnis;
}

// An address goes into the key text between brackets: nothing in it may
// end the reference or the line.
QString fuerDenText(QString adresse)
{
    adresse.replace(u' ', QStringLiteral("%20"))
        .replace(u'[', QStringLiteral("%5B"))
        .replace(u']', QStringLiteral("%5D"))
        .replace(u'<', QStringLiteral("%3C"))
        .replace(u'>', QStringLiteral("%3E"));
    adresse.remove(u'\t').remove(u'\r').remove(u'\n');
    return adresse;
}

// The limits of one transfer, cut to what is left of the run's time.
Uebertragung::Grenzen bisZurFrist(Uebertragung::Grenzen g, const QDeadlineTimer& frist)
{
    if (frist.isForever())
        return g;
    const int rest = static_cast<int>(std::clamp<qint64>(frist.remainingTime(), 1, INT_MAX));
    g.zeitMs = std::min(g.zeitMs, rest);
    g.verbindungMs = std::min(g.verbindungMs, rest);
    return g;
}

// What a file holds, when it is a file small enough to be a source record;
// anything else gives a text no record has.
QByteArray vorhandenerInhalt(const QString& pfad)
{
    constexpr qint64 hoechstens = 4096;
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || datei.size() > hoechstens || !datei.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("\n");
    return datei.read(hoechstens);
}

QString fristVorbei(const QString& adresse)
{
    return Text::tr("Zeitlimit des Formatierlaufs überschritten: %1").arg(adresse);
}

} // namespace

Grenzen& grenzen()
{
    static Grenzen werte = [] {
        Grenzen g;
        // A page is waited for as long as the browser was (30 seconds).
        g.seite.hoechstBytes = 8LL * 1024 * 1024;
        g.seite.zeitMs = 30 * 1000;
        g.seite.verbindungMs = 15 * 1000;
        g.bild.hoechstBytes = 64LL * 1024 * 1024;
        g.bild.zeitMs = 120 * 1000;
        g.bild.verbindungMs = 15 * 1000;
        // Dead links cannot hold a run much longer than one slow page.
        g.laufMs = 60 * 1000;
        return g;
    }();
    return werte;
}

bool istBildadresse(const QString& adresse)
{
    return adresse.contains(u".gif", Qt::CaseInsensitive)
           || adresse.contains(u".jpg", Qt::CaseInsensitive);
}

bool istBildquelle(const QByteArray& inhalt)
{
    QByteArray zeile = inhalt;
    if (zeile.endsWith("\r\n"))
        zeile.chop(2);
    else if (zeile.endsWith('\n'))
        zeile.chop(1);
    const QString adresse = cp1252::dekodieren(zeile);
    for (const QChar c : adresse)
        if (c.isSpace() || c.unicode() < 32)
            return false;
    return (adresse.startsWith(u"http://", Qt::CaseInsensitive)
            || adresse.startsWith(u"https://", Qt::CaseInsensitive))
           && Uebertragung::erlaubt(adresse);
}

bool istWebadresse(const QString& text)
{
    return text.contains(u"http://", Qt::CaseInsensitive)
           || text.contains(u"https://", Qt::CaseInsensitive);
}

QStringList bildadressen(const QByteArray& html, const QString& seite)
{
    const QString t = QString::fromUtf8(html);
    const QUrl basis(seite);
    const qsizetype n = t.size();
    QStringList adressen;

    auto leerraumUeberspringen = [&](qsizetype& k) {
        while (k < n && t.at(k).isSpace())
            ++k;
    };

    qsizetype i = 0;
    while (i < n) {
        if (t.at(i) != u'<') {
            ++i;
            continue;
        }
        if (QStringView(t).mid(i, 4) == u"<!--") {
            const qsizetype ende = t.indexOf(u"-->", i + 4);
            if (ende < 0)
                break;
            i = ende + 3;
            continue;
        }
        const bool img = QStringView(t).mid(i + 1, 3).compare(u"img", Qt::CaseInsensitive) == 0
                         && (i + 4 >= n || t.at(i + 4).isSpace() || t.at(i + 4) == u'/'
                             || t.at(i + 4) == u'>');
        if (!img) {
            ++i;
            continue;
        }
        // The attributes up to the tag's end; the first "src" counts.
        qsizetype k = i + 4;
        std::optional<QString> src;
        while (k < n && t.at(k) != u'>') {
            if (t.at(k).isSpace() || t.at(k) == u'/') {
                ++k;
                continue;
            }
            const qsizetype nameAnfang = k;
            while (k < n && !t.at(k).isSpace() && t.at(k) != u'=' && t.at(k) != u'>')
                ++k;
            const QString name = t.mid(nameAnfang, k - nameAnfang);
            leerraumUeberspringen(k);
            QString wert;
            if (k < n && t.at(k) == u'=') {
                ++k;
                leerraumUeberspringen(k);
                if (k < n && (t.at(k) == u'"' || t.at(k) == u'\'')) {
                    const QChar zeichen = t.at(k);
                    const qsizetype ende = t.indexOf(zeichen, k + 1);
                    const qsizetype bis = ende < 0 ? n : ende;
                    wert = t.mid(k + 1, bis - k - 1);
                    k = ende < 0 ? n : ende + 1;
                } else {
                    const qsizetype anfang = k;
                    while (k < n && !t.at(k).isSpace() && t.at(k) != u'>')
                        ++k;
                    wert = t.mid(anfang, k - anfang);
                }
            }
            if (!src && name.compare(u"src", Qt::CaseInsensitive) == 0)
                src = wert;
        }
        if (src) {
            const QString quelle = entitaetenAufloesen(*src).trimmed();
            if (!quelle.isEmpty())
                adressen << fuerDenText(basis.resolved(QUrl(quelle)).toString(QUrl::FullyEncoded));
        }
        i = k + 1;
    }
    return adressen;
}

QString dateiname(const QString& adresse)
{
    const QString pfad = QUrl(adresse.trimmed()).path(QUrl::FullyEncoded);
    QString name = pfad.mid(pfad.lastIndexOf(u'/') + 1);
    for (QChar& c : name) {
        const bool sicher = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                            || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'_';
        if (!sicher)
            c = u'_';
    }
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    constexpr qsizetype hoechstens = 120;
    if (name.size() > hoechstens) {
        const qsizetype punkt = name.lastIndexOf(u'.');
        const QString endung = punkt >= 0 && name.size() - punkt <= 10 ? name.mid(punkt) : QString();
        name = name.left(hoechstens - endung.size()) + endung;
    }
    // A name DOS keeps for a device (con, aux.gif, lpt1.jpg) is no file on
    // the systems the group's folder may be copied to.
    if (!name.isEmpty() && !Pfad::gueltigerDateiname(name))
        name.prepend(u'_');
    return name;
}

QString bildquelle(const QString& dateiname)
{
    const qsizetype punkt = dateiname.lastIndexOf(u'.');
    return (punkt > 0 ? dateiname.left(punkt) : dateiname) + QStringLiteral(".txt");
}

Bild beschaffen(const QString& adresse, const QString& ordner, const QDeadlineTimer& frist)
{
    Bild bild;
    const QString name = dateiname(adresse);
    if (name.isEmpty()) {
        bild.fehlertext = Text::tr("Die Adresse nennt keinen Dateinamen: %1").arg(adresse);
        return bild;
    }
    if (ordner.isEmpty() || !QDir(ordner).exists()) {
        bild.fehlertext = Text::tr("Der Bilderordner fehlt: %1").arg(ordner);
        return bild;
    }
    // A picture fetched before is not fetched again.
    if (Pfad::eintrag(ordner, name)) {
        bild.dateiname = name;
        return bild;
    }

    if (frist.hasExpired()) {
        bild.fehlertext = fristVorbei(adresse);
        return bild;
    }
    const Uebertragung::Ergebnis antwort =
        Uebertragung::holenBytes(adresse.trimmed(), bisZurFrist(grenzen().bild, frist));
    if (!antwort.ok) {
        bild.fehlertext = antwort.fehlertext;
        bild.abgebrochen = antwort.abgebrochen;
        return bild;
    }
    QBuffer puffer;
    puffer.setData(antwort.daten);
    puffer.open(QIODevice::ReadOnly);
    if (QImageReader::imageFormat(&puffer).isEmpty()) {
        bild.fehlertext = Text::tr("Die Adresse liefert kein Bild: %1").arg(adresse);
        return bild;
    }
    if (!dateiSchreiben(Pfad::verbinden(ordner, name), antwort.daten, &bild.fehlertext))
        return bild;
    bild.dateiname = name;

    const QString quelle = bildquelle(name);
    if (quelle.compare(name, Qt::CaseInsensitive) == 0)
        return bild;
    // Beside the picture may lie the user's notes or the record of another
    // picture of the same stem (carabus.txt of carabus.gif beside a new
    // carabus.jpg): only a record of this very picture is replaced.
    const std::optional<QString> vorhanden = Pfad::eintrag(ordner, quelle);
    if (vorhanden) {
        const QByteArray inhalt = vorhandenerInhalt(*vorhanden);
        if (!istBildquelle(inhalt)) {
            bild.hinweis = Text::tr("%1 ist gespeichert; %2 ist keine Bildquelle und bleibt, wie sie ist.")
                               .arg(name, Pfad::dateiname(*vorhanden));
            return bild;
        }
        const QString anderes = dateiname(cp1252::dekodieren(inhalt).trimmed());
        if (anderes.compare(name, Qt::CaseInsensitive) != 0) {
            bild.hinweis = Text::tr("%1 ist gespeichert; %2 ist die Bildquelle von %3 und bleibt, wie sie ist.")
                               .arg(name, Pfad::dateiname(*vorhanden), anderes);
            return bild;
        }
    }
    // The picture counts even without its source record; the reason goes with it.
    static_cast<void>(dateiSchreiben(vorhanden.value_or(Pfad::verbinden(ordner, quelle)),
                                     cp1252::kodieren(adresse.trimmed()), &bild.fehlertext));
    return bild;
}

Fund seitenbild(const QString& seite, Seitenbild art, const QDeadlineTimer& frist)
{
    Fund fund;
    if (frist.hasExpired()) {
        fund.fehlertext = fristVorbei(seite);
        return fund;
    }
    const Uebertragung::Ergebnis antwort =
        Uebertragung::holenBytes(seite.trimmed(), bisZurFrist(grenzen().seite, frist));
    if (!antwort.ok) {
        fund.fehlertext = antwort.fehlertext;
        fund.abgebrochen = antwort.abgebrochen;
        return fund;
    }
    // Relative sources count from where the page really came from.
    const QStringList adressen = bildadressen(antwort.daten, antwort.adresse);
    for (const QString& adresse : adressen) {
        if (istBildadresse(adresse)) {
            fund.adresse = adresse;
            break;
        }
        if (art == Seitenbild::NurErstes)
            break;
    }
    return fund;
}

Webbild holen(const QString& adresse, Formatierlauf& lauf, Seitenbild art, Meldungen& meldungen)
{
    Webbild webbild;
    webbild.adresse = adresse;
    if (lauf.Abgebrochen)
        return webbild;
    if (!istBildadresse(adresse)) {
        const Fund fund = seitenbild(adresse, art, lauf.Frist);
        // Set here or meanwhile by whoever cancelled the run.
        lauf.Abgebrochen = lauf.Abgebrochen || fund.abgebrochen;
        if (lauf.Abgebrochen)
            return webbild;
        if (!fund.fehlertext.isEmpty())
            meldungen.fehlschlaege << fund.fehlertext;
        webbild.adresse = fund.adresse;
        if (webbild.adresse.isEmpty())
            return webbild;
    }
    const Bild bild = beschaffen(webbild.adresse, lauf.Bilderordner, lauf.Frist);
    lauf.Abgebrochen = lauf.Abgebrochen || bild.abgebrochen;
    if (!bild.fehlertext.isEmpty())
        meldungen.fehlschlaege << bild.fehlertext;
    if (!bild.hinweis.isEmpty())
        meldungen.hinweise << bild.hinweis;
    webbild.dateiname = bild.dateiname;
    return webbild;
}

void melden(const Meldungen& meldungen)
{
    QStringList teile;
    if (!meldungen.fehlschlaege.isEmpty())
        teile << Text::tr("Bilder aus dem Netz nicht geladen:") + u'\n' + meldungen.fehlschlaege.join(u'\n');
    teile << meldungen.hinweise;
    if (teile.isEmpty())
        return;
    throw std::runtime_error(teile.join(u'\n').toStdString());
}

} // namespace Webbilder

namespace {

// Where a web link ends: at the first ">" behind its "<", or, when white
// space or the end of the text comes first, before that (the link is then
// open). `ende` is the last character of the span.
struct Spanne
{
    qsizetype ende = 0;
    bool geschlossen = false;
};

Spanne weblinkSpanne(const RichBox& puffer, qsizetype anfang)
{
    const qsizetype n = puffer.length();
    for (qsizetype i = anfang + 1; i < n; ++i) {
        const QChar c = puffer.zeichen(static_cast<int>(i));
        if (c == u'>')
            return {i, true};
        if (c.isSpace())
            return {i - 1, false};
    }
    return {n - 1, false};
}

void auswaehlen(RichBox& puffer, qsizetype anfang, qsizetype laenge)
{
    puffer.setSelStart(static_cast<int>(anfang));
    puffer.setSelLength(static_cast<int>(laenge));
}

} // namespace

void Weblinks_formatieren(Formatierlauf& lauf)
{
    RichBox& puffer = lauf.puffer;
    const QString kennung = QStringLiteral("<http://");
    Webbilder::Meldungen meldungen;

    // Read through the box: a copy of the whole text for each link would
    // cost the length of the text each time.
    qsizetype q = puffer.find(kennung, 0, RichBox::FindOption::NoHighlight);
    while (q >= 0 && Lauf_weiter(lauf, static_cast<int>(q))) {
        const Spanne spanne = weblinkSpanne(puffer, q);
        auswaehlen(puffer, q, spanne.ende - q + 1);
        puffer.setSelZeichen({.bold = true, .farbe = Farben::palette(4)});

        const qsizetype innenEnde = spanne.geschlossen ? spanne.ende : spanne.ende + 1;
        const QString adresse = puffer.ausschnitt(static_cast<int>(q + 1), static_cast<int>(innenEnde - q - 1));

        // The text changes only once the picture is in the picture folder.
        const Webbilder::Webbild bild =
            Webbilder::holen(adresse, lauf, Webbilder::Seitenbild::ErstesPassende, meldungen);
        // The buffer may be gone with its window.
        if (lauf.Abgebrochen)
            return;
        if (!bild.dateiname.isEmpty() && Webbilder::istBildadresse(adresse)) {
            // A picture address keeps its place; only the brackets change,
            // the closing one first, so that q stays where it is.
            if (spanne.geschlossen)
                auswaehlen(puffer, spanne.ende, 1);
            else
                auswaehlen(puffer, spanne.ende + 1, 0);
            puffer.setSelText(QStringLiteral("]"));
            auswaehlen(puffer, q, 1);
            puffer.setSelText(QStringLiteral("["));
        } else if (!bild.dateiname.isEmpty()) {
            // A page gives way to the address of its picture.
            auswaehlen(puffer, q, spanne.ende - q + 1);
            puffer.setSelText(u'[' + bild.adresse + u']');
        }

        puffer.setSelStart(puffer.length());
        q = puffer.find(kennung, static_cast<int>(q + 1), RichBox::FindOption::NoHighlight);
    }
    Webbilder::melden(meldungen);
}
