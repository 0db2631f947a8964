#include "html/webkopie.h"

#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "platform/sicherespeichern.h"
#include "platform/tiff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool innerhalb(const QString& pfad, const QString& stammverzeichnis)
{
    const QString stamm = QFileInfo(stammverzeichnis).canonicalFilePath();
    const QString echt = QFileInfo(pfad).canonicalFilePath();
    return !stamm.isEmpty() && echt.startsWith(stamm + u'/');
}

QString melden(const QString& text)
{
    return text + QLatin1String("\r\nRoutine Webkopie_anlegen");
}

// Copies `von` to `nach` through the checked save, replacing `nach`.
bool kopieren(const QString& von, const QString& nach, QString* fehler)
{
    QFile quelle(von);
    if (!quelle.open(QIODevice::ReadOnly)) {
        *fehler = QCoreApplication::translate("Webkopie_anlegen", "Die Datei %1 kann nicht gelesen werden: %2")
                      .arg(von, quelle.errorString());
        return false;
    }
    return dateiSchreiben(nach, quelle.readAll(), fehler);
}

// The file at `pfad` holds exactly `daten`.
bool gleicherInhalt(const QString& pfad, const QByteArray& daten)
{
    QFile datei(pfad);
    return QFileInfo(pfad).isFile() && datei.size() == daten.size() && datei.open(QIODevice::ReadOnly)
           && datei.readAll() == daten;
}

// A picture of fewer than 4 bits per pixel as a 16-colour picture.
QImage vierBit(const QImage& bild)
{
    QImage indiziert = bild.convertToFormat(QImage::Format_Indexed8);
    QList<QRgb> farben = indiziert.colorTable();
    while (farben.size() < 16)
        farben.append(qRgb(0, 0, 0));
    indiziert.setColorTable(farben);
    return indiziert;
}

} // namespace

QStringList Originale_ablegen(const QList<Originalablage>& ablagen)
{
    QStringList meldungen;
    for (const Originalablage& a : ablagen) {
        const QString ordner = Pfad::ordner(a.ziel);
        QString fehler;
        if (!QDir().mkpath(ordner)) {
            meldungen << melden(
                QCoreApplication::translate("Webkopie_anlegen", "Der Ordner %1 kann nicht angelegt werden.").arg(ordner));
        } else if (!kopieren(a.quelle, a.ziel, &fehler)) {
            meldungen << melden(fehler);
        } else if (!QFile::remove(a.quelle)) {
            meldungen << melden(
                QCoreApplication::translate("Webkopie_anlegen", "Die Datei %1 kann nicht gelöscht werden.").arg(a.quelle));
        }
    }
    return meldungen;
}

int Farbtiefe_der_Datei(const QByteArray& daten, const QString& dateiname)
{
    if (dateiname.endsWith(QLatin1String(".PCX"), Qt::CaseInsensitive))
        return daten.size() >= 128 ? quint8(daten[3]) * quint8(daten[65]) : 0;
    return Tiff::lesen(daten, 0, false).bits;
}

Webkopie Webkopie_anlegen(int nummer, Abbildungsstand& s)
{
    // Only a figure with both a list entry and a picture has names to take;
    // a picture that stands for another figure is not this one's to rename.
    const int platz = Bild_der_Abbildung(s, nummer);
    if (platz == 0)
        return Webkopie::Fertig;
    Albumbild bild = s.bilder[platz - 1];
    const QString endung = bild.Pfad.right(4).toUpper();
    if (endung != QLatin1String(".PCX") && endung != QLatin1String(".TIF"))
        return Webkopie::Fertig;
    const auto ordner = Pfad::aufloesen(Pfad::ordner(bild.Pfad), s.stammverzeichnis);
    if (!ordner)
        return Webkopie::Uebersprungen;
    // Only the key's own figures are converted and moved.
    if (!innerhalb(*ordner, s.stammverzeichnis))
        return Webkopie::Fertig;
    const QString dateiname = Pfad::dateiname(bild.Pfad);
    const auto datei = Pfad::eintrag(*ordner, dateiname);
    const auto originale = Pfad::eintrag(*ordner, QStringLiteral("Originale"));
    const auto kopie = originale ? Pfad::eintrag(*originale, dateiname) : std::nullopt;
    const bool vonDatei = datei && QFileInfo(*datei).isFile();
    if (!vonDatei && !(kopie && QFileInfo(*kopie).isFile()))
        return Webkopie::Uebersprungen;
    const QString quelle = vonDatei ? *datei : *kopie;
    // Every new name is made from the source's name as it lies on disk.
    const QString aufDerPlatte = Pfad::dateiname(quelle);

    Picbuf pb;
    pb.Dateiname = quelle;
    pb.Dateityp = Bildtyp::NachEndung;
    pb.Bildindex = 0;
    int tiefe = 0;
    try {
        pb.Laden();
        QFile f(quelle);
        if (f.open(QIODevice::ReadOnly))
            tiefe = Farbtiefe_der_Datei(f.readAll(), quelle);
    } catch (const PicbufFehler& fehler) {
        s.aenderungen->meldungen << melden(fehler.text());
        return Webkopie::Fertig;
    }
    if (tiefe == 0)
        tiefe = pb.bild().depth();
    const bool jpeg = tiefe >= 24;
    if (!jpeg && tiefe < 4)
        pb.Bildinhalt(vierBit(pb.bild()));

    // "x.tif" gives "x.jpg", "X.TIF" gives "X.JPG"; a name taken in any
    // letter case gives the next counter, so that no two files of the
    // folder differ only in case. A name that already holds this very copy
    // (the page of another key with the same figure made it) is the
    // figure's web copy: it is taken as it lies, and no second one is made.
    pb.Dateityp = jpeg ? Bildtyp::JPG : Bildtyp::GIF;
    pb.Kompression = 0;
    const QString art = Pfad::abgeleitet(aufDerPlatte, jpeg ? QStringLiteral("jpg") : QStringLiteral("gif"));
    const qsizetype punkt = art.lastIndexOf(u'.');
    const QString stamm = art.left(punkt);
    QString name = art;
    QByteArray daten;
    bool gemacht = false;
    for (int zaehler = 1;; ++zaehler) {
        const auto da = Pfad::eintrag(*ordner, name);
        if (!da)
            break;
        if (daten.isEmpty())
            daten = pb.Kodiert();
        if (!daten.isEmpty() && gleicherInhalt(*da, daten)) {
            name = Pfad::dateiname(*da);
            gemacht = true;
            break;
        }
        name = stamm + QString::number(zaehler) + art.mid(punkt);
    }

    // The copy first: a failed save leaves every name as it was.
    pb.Dateiname = Pfad::verbinden(*ordner, name);
    if (!gemacht) {
        try {
            pb.Speichern();
        } catch (const PicbufFehler& fehler) {
            s.aenderungen->meldungen << melden(fehler.text());
            return Webkopie::Fertig;
        }
        s.aenderungen->angelegt << pb.Dateiname;
    }

    // The source moves only once the pages are written: a build that fails
    // after this point leaves it where the key and its album find it.
    if (vonDatei) {
        const QString ablage = originale ? *originale : Pfad::verbinden(*ordner, QStringLiteral("Originale"));
        s.aenderungen->originale.append({*datei, kopie ? *kopie : Pfad::verbinden(ablage, aufDerPlatte)});
    }

    // The list entry keeps its folders; its file name is the copy's.
    const QString alterEintrag = s.liste[nummer - 1];
    const QString neuerEintrag = alterEintrag.left(alterEintrag.size() - Pfad::dateiname(alterEintrag).size()) + name;
    bild.Dateiname = name;
    bild.Pfad = pb.Dateiname;
    s.umbenennen(nummer, neuerEintrag, platz, bild, pb.Dateiname);
    return Webkopie::Fertig;
}
