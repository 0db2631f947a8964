#include "platform/inidatei.h"

#include "platform/cp1252.h"
#include "platform/sicherespeichern.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(IniDatei)
};

char16_t zeichenwert(QChar c)
{
    return c.unicode();
}

char16_t zeichenwert(char c)
{
    return static_cast<unsigned char>(c);
}

// Blanks and tabs around names and values do not count, as with the profile
// functions; other characters that Unicode calls space (such as the no-break
// space, 0xA0) belong to the value.
template<typename Zeichen>
bool istLeerraum(Zeichen z)
{
    const char16_t c = zeichenwert(z);
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

// The helpers below work on the decoded lines of a file that is being
// rewritten (QStringView) and on the raw bytes of a file that is only read
// (QByteArrayView): a read decodes no more than the names it compares and
// the value it returns. Windows-1252 maps each byte to one character, so
// positions and lengths agree.
template<typename Sicht>
Sicht gestutzt(Sicht s)
{
    qsizetype anfang = 0;
    qsizetype ende = s.size();
    while (anfang < ende && istLeerraum(s[anfang]))
        ++anfang;
    while (ende > anfang && istLeerraum(s[ende - 1]))
        --ende;
    return s.sliced(anfang, ende - anfang);
}

// The name of a "[section]" line, or no value for any other line.
template<typename Sicht>
std::optional<Sicht> abschnittsname(Sicht zeile)
{
    if (zeile.isEmpty() || zeichenwert(zeile[0]) != u'[')
        return std::nullopt;
    const qsizetype zu = zeile.indexOf(']');
    if (zu < 0)
        return std::nullopt;
    return gestutzt(zeile.sliced(1, zu - 1));
}

template<typename Sicht>
struct Eintrag
{
    Sicht schluessel;
    Sicht rohwert;    // everything behind "=", untouched
};

// The key and value of a "key=value" line; no value for comments, blank lines
// and lines without "=".
template<typename Sicht>
std::optional<Eintrag<Sicht>> eintrag(Sicht zeile)
{
    if (zeile.isEmpty() || zeichenwert(zeile[0]) == u';')
        return std::nullopt;
    const qsizetype gleich = zeile.indexOf('=');
    if (gleich < 0)
        return std::nullopt;
    return Eintrag<Sicht>{gestutzt(zeile.first(gleich)), zeile.sliced(gleich + 1)};
}

// Calls `f` with every line of the text, without its line end, until it
// returns false.
template<typename Sicht, typename F>
void zeilenweise(Sicht text, F&& f)
{
    qsizetype anfang = 0;
    while (anfang < text.size()) {
        qsizetype ende = text.indexOf('\n', anfang);
        if (ende < 0)
            ende = text.size();
        Sicht zeile = text.sliced(anfang, ende - anfang);
        if (!zeile.isEmpty() && zeichenwert(zeile[zeile.size() - 1]) == u'\r')
            zeile.chop(1);
        if (!f(zeile))
            return;
        anfang = ende + 1;
    }
}

bool gleicherName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name in the file's bytes equals a name asked for, without regard to case.
bool gleicherName(QByteArrayView imText, QStringView gesucht)
{
    return imText.size() == gesucht.size()
           && gleicherName(cp1252::dekodieren(imText.toByteArray()), gesucht);
}

QString wertVon(QStringView rohwert)
{
    QStringView wert = gestutzt(rohwert);
    if (wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'')
        && wert.back() == wert.front())
        wert = wert.sliced(1, wert.size() - 2);
    return wert.first(std::min<qsizetype>(wert.size(), IniDatei::kWertlaenge)).toString();
}

bool melde(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
    return false;
}

bool enthaeltZeilenumbruch(const QString& s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

} // namespace

IniDatei::IniDatei(QString pfad)
    : m_pfad(std::move(pfad))
{
}

QString IniDatei::lesen(const QString& abschnitt, const QString& schluessel,
                        const QString& vorgabe) const
{
    const QString ohneWert = vorgabe.left(kWertlaenge);
    QFile datei(m_pfad);
    if (m_pfad.isEmpty() || !datei.open(QIODevice::ReadOnly))
        return ohneWert;
    const QByteArray text = datei.readAll();
    const QStringView gesuchterAbschnitt = gestutzt(QStringView(abschnitt));
    const QStringView gesuchterSchluessel = gestutzt(QStringView(schluessel));

    std::optional<QString> gefunden;
    bool imAbschnitt = false;
    bool abschnittGesehen = false;
    zeilenweise(QByteArrayView(text), [&](QByteArrayView zeile) {
        zeile = gestutzt(zeile);
        if (const auto name = abschnittsname(zeile)) {
            // Only the first section of that name counts.
            if (abschnittGesehen)
                return false;
            imAbschnitt = gleicherName(*name, gesuchterAbschnitt);
            abschnittGesehen = imAbschnitt;
            return true;
        }
        if (!imAbschnitt)
            return true;
        const auto e = eintrag(zeile);
        if (e && gleicherName(e->schluessel, gesuchterSchluessel)) {
            gefunden = wertVon(cp1252::dekodieren(e->rohwert.toByteArray()));
            return false;
        }
        return true;
    });
    return gefunden.value_or(ohneWert);
}

bool IniDatei::schreiben(const QString& abschnitt, const QString& schluessel,
                         const QString& wert, QString* fehler) const
{
    const QString name = gestutzt(QStringView(abschnitt)).toString();
    const QString schl = gestutzt(QStringView(schluessel)).toString();
    if (name.isEmpty() || name.contains(u']') || enthaeltZeilenumbruch(name))
        return melde(fehler, Text::tr("Ungültiger Abschnittsname: „%1“").arg(abschnitt));
    if (schl.isEmpty() || schl.contains(u'=') || schl.startsWith(u'[') || schl.startsWith(u';')
        || enthaeltZeilenumbruch(schl))
        return melde(fehler, Text::tr("Ungültiger Schlüssel: „%1“").arg(schluessel));
    if (enthaeltZeilenumbruch(wert))
        return melde(fehler, Text::tr("Der Wert für „%1“ enthält einen Zeilenumbruch.").arg(schl));
    if (!cp1252::darstellbar(name + schl + wert))
        return melde(fehler, Text::tr("„%1“ enthält Zeichen, die die Einstellungsdatei nicht "
                                "aufnehmen kann.")
                                 .arg(schl));
    if (m_pfad.isEmpty())
        return melde(fehler, Text::tr("Es ist keine Einstellungsdatei festgelegt."));

    const QFileInfo info(m_pfad);
    if (!QDir().mkpath(info.absolutePath()))
        return melde(fehler, Text::tr("Der Ordner %1 kann nicht angelegt werden.").arg(info.absolutePath()));

    QLockFile sperre(m_pfad + QStringLiteral(".lock"));
    if (QString grund; !sperreNehmen(sperre, m_pfad, &grund))
        return melde(fehler, grund);

    // Read afresh under the lock: what the other program wrote just now stays.
    QStringList zeilen;
    {
        QFile alt(m_pfad);
        if (alt.exists()) {
            if (!alt.open(QIODevice::ReadOnly))
                return melde(fehler, Text::tr("Die Datei %1 kann nicht gelesen werden: %2")
                                         .arg(m_pfad, alt.errorString()));
            const QString text = cp1252::dekodieren(alt.readAll());
            zeilenweise(QStringView(text), [&](QStringView zeile) {
                zeilen.append(zeile.toString());
                return true;
            });
        }
    }

    // The first section of that name, the first key of that name in it, and
    // the section's last line that is not blank (a new key goes behind it, so
    // the blank lines that part sections stay where they are).
    qsizetype abschnittZeile = -1;
    qsizetype schluesselZeile = -1;
    qsizetype letzteZeile = -1;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QStringView zeile = gestutzt(QStringView(zeilen[i]));
        if (const auto n = abschnittsname(zeile)) {
            if (abschnittZeile >= 0)
                break;
            if (gleicherName(*n, name)) {
                abschnittZeile = i;
                letzteZeile = i;
            }
            continue;
        }
        if (abschnittZeile < 0)
            continue;
        if (!zeile.isEmpty())
            letzteZeile = i;
        const auto e = eintrag(zeile);
        if (e && gleicherName(e->schluessel, schl)) {
            if (e->rohwert == wert)
                return true;    // already stored as it is
            zeilen[i] = e->schluessel.toString() + u'=' + wert;
            schluesselZeile = i;
            break;
        }
    }
    if (schluesselZeile < 0) {
        const QString neueZeile = schl + u'=' + wert;
        if (abschnittZeile >= 0) {
            zeilen.insert(letzteZeile + 1, neueZeile);
        } else {
            if (!zeilen.isEmpty() && !gestutzt(QStringView(zeilen.constLast())).isEmpty())
                zeilen.append(QString());
            zeilen.append(u'[' + name + u']');
            zeilen.append(neueZeile);
        }
    }

    QString text = zeilen.join(QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n");
    return dateiSchreiben(m_pfad, cp1252::kodieren(text), fehler);
}
