/*
 * Encodes key texts as Windows-1252 and writes them, and derives from a name or path how and where
 * a text is saved. Texts and backups share one route: Bestimmungstext_kodieren finishes the whole
 * text before dateiSchreiben is called, so a refused character never reaches the disk. The saving
 * rules build on Dateiart_fuer, which sorts a name by its ending, and Speicherort_fuer takes a
 * chosen path apart into what the text table records.
 */
#include "textwindow/schluesseldatei.h"

#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "platform/sicherespeichern.h"
#include "settings/laden.h"
#include "textwindow/fensterregeln.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Gives the free functions here a tr() in the translation context of frmBook.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmBook)
};

// `endung` must have four characters, as it is compared with the name's last four; a shorter name
// never matches.
bool endetAuf(const QString& name, const char* endung)
{
    return name.right(4).compare(QLatin1String(endung), Qt::CaseInsensitive) == 0;
}

bool istTrenner(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The name of the folder `pfad` lies in, and the part of the path before it.
struct Ordnerteil
{
    QString name;
    QString davor;
};

// "C:/k/ascii/x.txt" gives the name "ascii" and "C:/k/" before it. The second part keeps its
// separator, so a folder name can be appended directly; a path without separators gives two empty
// strings.
Ordnerteil ordnerVon(const QString& pfad)
{
    qsizetype ende = pfad.size();
    while (ende > 0 && !istTrenner(pfad[ende - 1]))
        --ende;
    if (ende == 0)
        return {};
    qsizetype anfang = ende - 1;
    while (anfang > 0 && !istTrenner(pfad[anfang - 1]))
        --anfang;
    return {pfad.mid(anfang, ende - 1 - anfang), pfad.left(anfang)};
}

} // namespace

std::optional<QByteArray> Bestimmungstext_kodieren(const QString& text, QString* fehler,
                                                   const std::function<bool(qint64, qint64)>& weiter)
{
    // Asked every so many characters.
    constexpr qsizetype kZeichenJeFrage = qsizetype(1) << 16;
    const qsizetype n = text.size();
    QByteArray bytes;
    // Leaves room for added CRs, 3300 bytes for 3200 characters; more of them just make the array
    // grow.
    bytes.reserve(n + n / 32);
    const QChar* p = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        // The start is skipped, so a text of up to 65536 characters is encoded without asking.
        if (weiter && i % kZeichenJeFrage == 0 && i > 0 && !weiter(i, n))
            return std::nullopt;
        const int c = cp1252::code(p[i]);
        if (c < 0) {
            if (fehler)
                *fehler = Text::tr("Das Zeichen %1 (U+%2) kann in einer Textdatei nicht gespeichert werden.")
                              .arg(p[i])
                              .arg(p[i].unicode(), 4, 16, QLatin1Char('0'));
            return std::nullopt;
        }
        // A lone LF gets its CR.
        if (p[i] == u'\n' && (i == 0 || p[i - 1] != u'\r'))
            bytes += '\r';
        // "a", LF, "b" becomes four bytes with the CR put in; an existing CR LF passes unchanged.
        bytes += char(c);
    }
    return bytes;
}

bool Bestimmungstext_schreiben(const QString& pfad, const QString& text, QString* fehler)
{
    const std::optional<QByteArray> bytes = Bestimmungstext_kodieren(text, fehler);
    // When encoding fails, dateiSchreiben is not called and `fehler` keeps the encoder's reason.
    return bytes && dateiSchreiben(pfad, *bytes, fehler);
}

bool Sicherungsdatei_schreiben(const QString& textpfad, const QString& text, QString* fehler)
{
    const QString sicherung = Sicherungsdatei_Pfad(textpfad);
    if (sicherung.isEmpty()) {
        if (fehler)
            *fehler = Text::tr("Der Text %1 hat keinen Namen für eine Sicherungsdatei.").arg(textpfad);
        return false;
    }
    return Bestimmungstext_schreiben(sicherung, text, fehler);
}

Dateiart Dateiart_fuer(const QString& dateiname)
{
    if (dateiname == Edition::aktuell().ohneNamen)
        return Dateiart::OhneNamen;
    if (endetAuf(dateiname, ".txt"))
        return Dateiart::Text;
    if (endetAuf(dateiname, ".rtf"))
        return Dateiart::Rtf;
    return Dateiart::Andere;
}

Speicherweg Speicherweg_fuer(const QString& dateiname, bool durchgestrichen)
{
    const Dateiart art = Dateiart_fuer(dateiname);
    if (art == Dateiart::OhneNamen)
        return Speicherweg::SpeichernUnter;
    // Struck-through text outranks the ending: "x.txt" with it is saved formatted, without it as
    // plain text. An unnamed text has already gone to Save As.
    if (durchgestrichen || art == Dateiart::Rtf)
        return Speicherweg::Formatiert;
    return art == Dateiart::Text ? Speicherweg::NurText : Speicherweg::Unbekannt;
}

bool Fremd_geaendert(const Dateistand& eigener, const Dateistand& jetzt)
{
    return eigener.bekannt() && jetzt.bekannt() && !(eigener == jetzt);
}

QString Mit_Endung(const QString& name, const QString& endung)
{
    // "Key.txt" keeps 7 - 4 = 3 characters and becomes "Key.rtf". The lower bound matters for
    // names under four characters: left() with a negative length would return the whole name, so
    // "abc" gives just ".rtf".
    return name.left(std::max<qsizetype>(0, name.size() - 4)) + endung;
}

QString Zwilling_fuer(const QString& pfad)
{
    switch (Dateiart_fuer(pfad)) {
    case Dateiart::Text:
        return Mit_Endung(pfad, QStringLiteral(".rtf"));
    case Dateiart::Rtf:
        return Mit_Endung(pfad, QStringLiteral(".txt"));
    default:
        return QString();
    }
}

Speicherort Speicherort_fuer(const QString& pfad, const QString& stammverzeichnis)
{
    const Edition& edition = Edition::aktuell();
    Speicherort ort;
    ort.Dateiname = Pfad::dateiname(pfad);
    ort.Gruppenordner = Gruppenordner_fuer(pfad);
    const Ordnerteil ordner = ordnerVon(pfad);
    const bool inTextordner = ordner.name.compare(edition.textordner, Qt::CaseInsensitive) == 0;
    if (!edition.englisch()) {
        ort.HTML_Name = HTML_Name_fuer(ort.Dateiname);
        // With "ascii" as the edition's text folder, "C:/k/ascii/x.txt" gives "C:/k/texte/" and
        // the page name.
        if (inTextordner)
            ort.HTML_Pfad = ordner.davor + QStringLiteral("texte/") + ort.HTML_Name;
    }
    // Both tests must hold; otherwise Gruppe stays empty.
    if (inTextordner && Ist_Gruppenordner(ort.Gruppenordner, stammverzeichnis))
        ort.Gruppe = Gruppe_fuer(ort.Gruppenordner);
    return ort;
}
