#include "html/seitenhilfen.h"

#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/speicher.h"
#include "shared/symboltabelle.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

#include <locale.h>
#include <stdlib.h>

#include <string>

namespace Seitenhilfen {

double Fuehrende_Zahl(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto ueberspringen = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
            ++i;
    };
    const auto ziffer = [&](int basis) -> int {
        if (i >= n)
            return -1;
        const char16_t c = text[i].unicode();
        int wert = -1;
        if (c >= u'0' && c <= u'9')
            wert = c - u'0';
        else if (c >= u'a' && c <= u'f')
            wert = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            wert = c - u'A' + 10;
        return wert < basis ? wert : -1;
    };

    ueberspringen();
    if (i + 1 < n && text[i] == u'&') {
        const QChar art = text[i + 1].toUpper();
        const int basis = art == u'H' ? 16 : art == u'O' ? 8 : 0;
        if (basis == 0)
            return 0.0;
        i += 2;
        double wert = 0.0;
        for (ueberspringen(); ziffer(basis) >= 0; ueberspringen())
            wert = wert * basis + ziffer(basis), ++i;
        return wert;
    }

    std::string zahl;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        zahl += char(text[i++].unicode());
    bool punkt = false;
    bool stellen = false;
    for (ueberspringen(); i < n; ueberspringen()) {
        if (ziffer(10) >= 0) {
            zahl += char(text[i++].unicode());
            stellen = true;
        } else if (text[i] == u'.' && !punkt) {
            zahl += '.';
            punkt = true;
            ++i;
        } else {
            break;
        }
    }
    if (!stellen)
        return 0.0;
    if (i < n && QStringLiteral("EeDd").contains(text[i])) {
        std::string exponent = "e";
        ++i;
        ueberspringen();
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            exponent += char(text[i++].unicode());
        bool exponentStellen = false;
        for (ueberspringen(); ziffer(10) >= 0; ueberspringen()) {
            exponent += char(text[i++].unicode());
            exponentStellen = true;
        }
        if (exponentStellen)
            zahl += exponent;
    }
    // Read in the C locale, so "." is the decimal point whatever the
    // user's locale; far too large a number reads as infinity, where stod
    // would throw.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(zahl.c_str(), nullptr, c);
}

QString Blanks(int anzahl)
{
    return QString(anzahl, u' ');
}

QString Attribut(const QString& wert)
{
    QString aus;
    aus.reserve(wert.size());
    for (const QChar c : wert) {
        switch (c.unicode()) {
        case u'&': aus += QLatin1String("&amp;"); break;
        case u'"': aus += QLatin1String("&quot;"); break;
        case u'<': aus += QLatin1String("&lt;"); break;
        case u'>': aus += QLatin1String("&gt;"); break;
        default: aus += c;
        }
    }
    return aus;
}

QString Skripttext(const QString& wert)
{
    QString aus = wert;
    aus.replace(u'\\', QLatin1String("\\\\")).replace(u'\'', QLatin1String("\\'"));
    aus.replace(u'\r', QLatin1String("\\r")).replace(u'\n', QLatin1String("\\n"));
    return Attribut(aus);
}

namespace {

QString vorDemErsten(const QString& text, QChar zeichen, qsizetype abStelle = 0)
{
    const qsizetype p = text.indexOf(zeichen, abStelle);
    return p < 0 ? text : text.left(p);
}

QString ersterGross(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace

QString Seitenname(const QString& dateiname)
{
    const QString name = vorDemErsten(dateiname.toUpper(), u'.');
    return name.left(1) + name.mid(1).toLower();
}

QString Namensstamm(const QString& dateiname, bool englisch)
{
    QString stamm = vorDemErsten(dateiname.toUpper(), u'.');
    stamm = vorDemErsten(stamm, u'-');
    stamm = vorDemErsten(stamm, u'_', englisch ? 0 : 1);
    return ersterGross(stamm);
}

QString Gattungsname(const QString& dateiname)
{
    return ersterGross(vorDemErsten(vorDemErsten(vorDemErsten(dateiname, u'.'), u'_'), u'-'));
}

QString Ankername(const QString& name)
{
    const qsizetype p = name.indexOf(u'_');
    return p < 0 ? name : name.mid(p + 1);
}

bool Veroeffentlichen(const QString& name, int modus)
{
    if (modus == 0 || modus == 2)
        return modus == 2;
    const QString frage =
        QCoreApplication::translate("Verweise_HTML", "Soll die Datei %1 veröffentlicht werden?").arg(name);
    const QString titel = QCoreApplication::translate("Verweise_HTML", "Private Datei");
    return Dialoge::instanz().meldung(frage, titel, Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage)
           == Dialoge::Antwort::Ja;
}

std::optional<QString> Gruppendatei(const QString& stammverzeichnis, const QString& kurzform,
                                    const QString& ordner, const QString& name, bool nichtLeer)
{
    if (kurzform.isEmpty() || !Pfad::bleibtInnerhalb(kurzform))
        return std::nullopt;
    const auto datei = Pfad::imOrdner(stammverzeichnis, kurzform + u'/' + ordner + u'/' + name);
    if (!datei)
        return std::nullopt;
    const QFileInfo info(*datei);
    if (!info.isFile() || (nichtLeer && info.size() == 0))
        return std::nullopt;
    return Pfad::dateiname(*datei);
}

bool Gruppendatei_vorhanden(const QString& stammverzeichnis, const QString& kurzform,
                            const QString& ordner, const QString& name, bool nichtLeer)
{
    return Gruppendatei(stammverzeichnis, kurzform, ordner, name, nichtLeer).has_value();
}

namespace {

// A character Windows-1252 cannot hold at `i` (with its low surrogate, when
// it has one) as a numeric reference; `i` moves past it.
QByteArray zahlreferenz(QStringView text, qsizetype& i)
{
    char32_t punkt = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        punkt = QChar::surrogateToUcs4(text[i], text[i + 1]);
        ++i;
    }
    return "&#" + QByteArray::number(quint32(punkt)) + ';';
}

// The bytes each sign of the symbol font is written as, by its
// Windows-1252 code; empty for every other character.
struct Zeichenbytes
{
    std::array<QByteArray, 256> bytes;
    // The ASCII characters that stand for themselves: most of a page, told
    // apart without a look-up.
    std::array<bool, 128> selbst;

    explicit Zeichenbytes(bool fuellen)
    {
        if (fuellen) {
            for (const Symbol_Eintrag& s : Symboltabelle())
                bytes[s.Zeichen & 0xFF] = Seitenbytes(s.Entitaet);
        }
        for (std::size_t u = 0; u < selbst.size(); ++u)
            selbst[u] = bytes[u].isEmpty();
    }

    bool einByte(char16_t u) const { return u < 0x80 && selbst[u]; }

    // The sign's bytes for a character of Windows-1252 code `code`, or none.
    const QByteArray* fuer(int code) const
    {
        return code >= 0 && !bytes[code].isEmpty() ? &bytes[code] : nullptr;
    }
};

// How many characters go between two reports of the progress.
constexpr qsizetype kMeldeschritt = 1 << 16;

// The page's bytes while they are written: the buffer is as long as it is
// reserved and `laenge` says how much of it holds the page, so a run of
// characters is copied straight into it. A page has at least as many bytes
// as characters, so a buffer reserved for them seldom grows.
class Bytefolge
{
public:
    explicit Bytefolge(qsizetype reserviert) { m_puffer.resize(reserviert); }

    // The buffer made present; false when `weiter` cancels it.
    bool bereitstellen(const std::function<bool()>& weiter)
    {
        return Bereitstellen(m_puffer.data(), std::size_t(m_puffer.size()), weiter);
    }

    // Room for `n` more bytes, to be written at once.
    char* platz(qsizetype n)
    {
        if (m_laenge + n > m_puffer.size())
            m_puffer.resize(std::max(m_laenge + n, 2 * m_puffer.size()));
        char* p = m_puffer.data() + m_laenge;
        m_laenge += n;
        return p;
    }

    // The last `n` bytes of the room taken were not written.
    void zurueckgeben(qsizetype n) { m_laenge -= n; }

    void anhaengen(const QByteArray& b) { std::copy(b.cbegin(), b.cend(), platz(b.size())); }
    void anhaengen(char c) { *platz(1) = c; }

    QByteArray ergebnis() &&
    {
        m_puffer.truncate(m_laenge);
        return std::move(m_puffer);
    }

private:
    QByteArray m_puffer;
    qsizetype m_laenge = 0;
};

// Appends the bytes of `text` to `ziel`, telling `melden` every step how
// many characters of the piece it has read; false when it cancels.
bool bytesAnhaengen(QStringView text, Bytefolge& ziel, const Zeichenbytes& zeichen,
                    const std::function<bool(qsizetype)>& melden)
{
    const char16_t* d = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (qsizetype schritt = 0; schritt < n; schritt += kMeldeschritt) {
        if (schritt > 0 && melden && !melden(schritt))
            return false;
        const qsizetype ende = std::min(n, schritt + kMeldeschritt);
        while (i < ende) {
            // A run of characters that are their own byte goes over in the
            // one pass that finds its end; the room left over is given back.
            char* aus = ziel.platz(ende - i);
            qsizetype j = i;
            for (; j < ende && zeichen.einByte(d[j]); ++j)
                *aus++ = static_cast<char>(d[j]);
            ziel.zurueckgeben(ende - j);
            if (j > i) {
                i = j;
                continue;
            }
            const int code = cp1252::code(QChar(d[i]));
            if (code < 0)
                ziel.anhaengen(zahlreferenz(text, i));
            else if (const QByteArray* z = zeichen.fuer(code))
                ziel.anhaengen(*z);
            else
                ziel.anhaengen(static_cast<char>(code));
            ++i;
        }
    }
    return true;
}

} // namespace

bool Bereitstellen(void* anfang, std::size_t laenge, const std::function<bool()>& weiter)
{
    constexpr std::size_t kStueck = std::size_t(8) << 20;
    auto* p = static_cast<char*>(anfang);
    for (std::size_t von = 0; von < laenge; von += kStueck) {
        Speicher_bereitstellen(p + von, std::min(kStueck, laenge - von));
        if (!weiter())
            return false;
    }
    return true;
}

QByteArray Seitenbytes(const QString& seite)
{
    return Seitenbytes(QList<Seitenstueck>{{seite}});
}

QByteArray Seitenbytes(const QStringList& stuecke)
{
    QList<Seitenstueck> teile;
    teile.reserve(stuecke.size());
    for (const QString& stueck : stuecke)
        teile.append({stueck});
    return Seitenbytes(teile);
}

QByteArray Seitenbytes(const QList<Seitenstueck>& stuecke)
{
    return *Seitenbytes(stuecke, nullptr);
}

std::optional<QByteArray> Seitenbytes(const QList<Seitenstueck>& stuecke,
                                      const std::function<bool(qint64 erledigt, qint64 gesamt)>& fortschritt)
{
    const bool mitZeichen = std::any_of(stuecke.cbegin(), stuecke.cend(), [](const Seitenstueck& s) { return s.zeichen; });
    const Zeichenbytes zeichen(mitZeichen);
    static const Zeichenbytes ohne(false);
    qint64 zeichenzahl = 0;
    for (const Seitenstueck& stueck : stuecke)
        zeichenzahl += stueck.text.size();
    // Reported inside a long piece and after the pieces that end a step.
    qint64 gelesen = 0;
    qint64 gemeldet = 0;
    const std::function<bool(qsizetype)> melden = [&](qsizetype imStueck) {
        gemeldet = gelesen + imStueck;
        return fortschritt(gemeldet, zeichenzahl);
    };
    const std::function<bool(qsizetype)> keine;
    const std::function<bool(qsizetype)>& innen = fortschritt ? melden : keine;
    Bytefolge bytes(zeichenzahl + zeichenzahl / 32 + 64);
    if (!bytes.bereitstellen([&] { return !fortschritt || fortschritt(0, zeichenzahl); }))
        return std::nullopt;
    for (const Seitenstueck& stueck : stuecke) {
        if (!bytesAnhaengen(stueck.text, bytes, stueck.zeichen ? zeichen : ohne, innen))
            return std::nullopt;
        gelesen += stueck.text.size();
        if (fortschritt && gelesen - gemeldet >= kMeldeschritt && !melden(0))
            return std::nullopt;
    }
    return std::move(bytes).ergebnis();
}

} // namespace Seitenhilfen
