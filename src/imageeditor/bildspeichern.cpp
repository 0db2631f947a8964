/*
 * Picks a file format from a file name, converts pictures to suit it and writes them through
 * Picbuf. Bilddatei_schreiben determines the type again from its target but does not convert, so
 * the caller runs Speicherbild first. Picbuf reports failures by throwing PicbufFehler; the
 * functions that read or write files catch it and turn it into a return value.
 */
#include "imageeditor/bildspeichern.h"

#include "platform/picbuf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString Speicherendung(const QString& dateiname)
{
    // Only the last part of the path is searched, so a dot in a folder name is not taken for an
    // extension.
    const QString name = QFileInfo(dateiname).fileName();
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? QString() : name.mid(punkt).toUpper();
}

int Speichertyp(const QString& dateiname)
{
    // NachEndung doubles as the answer "cannot be written", which Bilddatei_schreiben tests for.
    if (Speicherendung(dateiname).isEmpty())
        return Bildtyp::NachEndung;
    const int typ = Picbuf::typAusEndung(dateiname);
    return typ == Bildtyp::FIF ? Bildtyp::NachEndung : typ;
}

QImage Speicherbild(const QImage& bild, int typ)
{
    // Pictures of 8 bits or fewer already fit a GIF and pass unchanged; deeper ones are dithered
    // to soften the loss of colours.
    if (typ == Bildtyp::GIF && bild.depth() > 8)
        return bild.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    if (typ == Bildtyp::JPG && bild.depth() < 8)
        return bild.convertToFormat(QImage::Format_Indexed8);
    return bild;
}

std::optional<QString> Bilddatei_schreiben(const QImage& bild, const QString& ziel, int qualitaet)
{
    const int typ = Speichertyp(ziel);
    if (typ == Bildtyp::NachEndung) {
        return QCoreApplication::translate("Bildspeichern", "Bilder im Format %1 können nicht gespeichert werden.")
            .arg(Speicherendung(ziel).isEmpty() ? QFileInfo(ziel).fileName() : Speicherendung(ziel));
    }
    Picbuf puffer;
    puffer.Bildinhalt(bild);
    puffer.Dateiname = ziel;
    puffer.Dateityp = typ;
    // The field carries the quality for a JPEG only; the other types get 0.
    puffer.Kompression = typ == Bildtyp::JPG ? qualitaet : 0;
    try {
        puffer.Speichern();
    } catch (const PicbufFehler& fehler) {
        return fehler.text();
    }
    return std::nullopt;
}

int Bilder_in_Datei(const QString& datei)
{
    try {
        return Picbuf::seitenLesen(datei);
    } catch (const PicbufFehler&) {
        return 1;
    }
}

Bildersetzung Bild_in_Datei_ersetzen(const QImage& bild, const QString& ziel, int index)
{
    Picbuf puffer;
    puffer.Bildinhalt(bild);
    puffer.Dateiname = ziel;
    puffer.Bildindex = index;
    try {
        puffer.Bild_ersetzen();
    } catch (const PicbufFehler& fehler) {
        // Unersetzbar is kept apart from the other errors, which all count as Fehlgeschlagen.
        const auto ergebnis = fehler.nummer() == PicbufFehler::Unersetzbar ? Bildersetzung::Ergebnis::Unersetzbar
                                                                           : Bildersetzung::Ergebnis::Fehlgeschlagen;
        return {ergebnis, fehler.text()};
    }
    return {};
}

bool gleicheDatei(const QString& a, const QString& b)
{
    const auto kanonisch = [](const QString& pfad) {
        const QFileInfo info(pfad);
        const QString echt = info.canonicalFilePath();
        // The canonical path is empty for a file that does not exist; the cleaned absolute path
        // then lets a target not yet written be compared too.
        return echt.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : echt;
    };
    return kanonisch(a) == kanonisch(b);
}

QString Notizname(const QString& zeile)
{
    const QString getrimmt = zeile.trimmed();
    if (getrimmt.isEmpty())
        return QString();
    const QStringList woerter = getrimmt.split(QLatin1Char(' '));
    if (woerter.size() == 1)
        return getrimmt;
    // Further words are dropped: "Haus am See" gives "Haus_am".
    return woerter.at(0) + QLatin1Char('_') + woerter.at(1);
}
