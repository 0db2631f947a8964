/*
 * Carries out the drop of a dragged picture onto an album. Bild_ablegen sorts out the first
 * refusals, then sends a key text's album through anhaengen and any other through einfuegen. The
 * refusals in anhaengen come before it touches the album or the figure list, so a failed copy
 * leaves both as they were. What is entered comes from the copies in the drag, not from the source
 * album.
 */
#include "albums/bildablegen.h"

#include "albums/thumbnail.h"
#include "editions/edition.h"
#include "formatter/abbildungen.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/formatierziel.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "shared/zieheintrag.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Albumfenster)
};

// The key text whose album `album` is: the first one.
int schluesselVon(const Texttabelle& texte, int album)
{
    for (int t = 1; t <= texte.Textanzahl(); ++t) {
        if (texte[t].Albumnummer == album)
            return t;
    }
    return 0;
}

QString lokalerGruppenordner(const Textfenster_Eintrag& e)
{
    if (!e.Gruppenordner.isEmpty())
        return Pfad::nativ(e.Gruppenordner);
    // The closing slash matters to the substring test in inDieGruppe: with /daten/abc/ a picture
    // in /daten/abcd/ does not count as lying in the group.
    return Pfad::verbinden(Einstellungen.Stammverzeichnis, Aktueller_Gruppeneintrag().Kurzform) + QLatin1Char('/');
}

// The English edition keeps a key's figures in its group's "bilder" folder: a
// picture from elsewhere is copied there first. Its path afterwards; none
// when it cannot be copied (told to the user).
std::optional<QString> inDieGruppe(const Bild_Eintrag& bild, const QString& gruppenordner)
{
    const auto datei = Pfad::aufloesen(bild.Pfad, Einstellungen.Stammverzeichnis);
    // A picture whose file cannot be found keeps its path, and this is no failure. One already
    // below the group folder, compared without regard to case, keeps its path as well.
    if (!datei || !QFileInfo(*datei).isFile()
        || Pfad::nativ(bild.Pfad).toUpper().contains(gruppenordner.toUpper()))
        return bild.Pfad;
    const QString bilder = Pfad::verbinden(gruppenordner, QStringLiteral("bilder"));
    if (Pfad::eintrag(bilder, bild.Dateiname)) {
        Dialoge::instanz().meldung(
            Text::tr("Im Bilderordner der Gruppe gibt es schon eine Datei %1.").arg(bild.Dateiname));
        return std::nullopt;
    }
    const QString ziel = Pfad::verbinden(bilder, bild.Dateiname);
    QFile quelle(*datei);
    QString fehler;
    if (!quelle.open(QIODevice::ReadOnly)) {
        Fehler_melden(quelle.errorString(), QStringLiteral("Bild_ablegen"));
        return std::nullopt;
    }
    if (!dateiSchreiben(ziel, quelle.readAll(), &fehler)) {
        Fehler_melden(fehler, QStringLiteral("Bild_ablegen"));
        return std::nullopt;
    }
    return ziel;
}

Ablage anhaengen(Albumtabelle& alben, Texttabelle& texte, int ziel, const Zieheintrag& zug)
{
    const int t = schluesselVon(texte, ziel);
    // The cast gives null for a missing window as well as for one that is no Formatierziel, and
    // the drop is refused in both cases.
    auto* fenster = dynamic_cast<Formatierziel*>(texte.Textfenster(t));
    if (!fenster)
        return {};
    const Textfenster_Eintrag& e = texte[t];
    Bild_Eintrag b = zug.Bild;
    QString eintrag;
    if (Edition::aktuell().englisch()) {
        const auto pfad = inDieGruppe(b, lokalerGruppenordner(e));
        if (!pfad)
            return {};
        b.Pfad = *pfad;
        // The key names the figure as its file stands in the folder.
        const auto datei = Pfad::aufloesen(b.Pfad, Einstellungen.Stammverzeichnis);
        eintrag = datei ? Pfad::dateiname(*datei) : b.Dateiname;
    } else {
        eintrag = Abbildungsname(b.Pfad, QString(), Einstellungen.Stammverzeichnis);
    }
    const Album_Eintrag& a = alben.album(ziel);
    const int n = alben.Bildanzahl(ziel) + 1;
    b.Nummer = n;
    const QImage kopie = Zwischenthumbnail(zug.Thumbnail, a.Zellgroesse, a.Farbtiefe, false);
    alben.bildSetzen(ziel, n, b, Band_zeichnen(kopie, Beschriftung(true, n, b.Dateiname), a.Farbtiefe));
    // The picture and its figure name are both added at the end, so the album and the figure list
    // grow in step.
    fenster->abbildungsliste().append(eintrag);
    return {true, n, false};
}

Ablage einfuegen(Albumtabelle& alben, int ziel, int index, const Zieheintrag& zug)
{
    const int n = alben.Bildanzahl(ziel) + 1;
    // One past the end is allowed and appends: in an album of 3, index 9 becomes 4, and index 0
    // becomes 1.
    const int i = std::clamp(index, 1, n);
    // Works from the end so that no picture is overwritten before it has moved: a drop at 2 among
    // 3 moves 3 to 4, then 2 to 3, and slot 2 can take the new one.
    for (int f = n; f > i; --f) {
        Bild_Eintrag b = alben.bild(ziel, f - 1);
        b.Nummer = f;
        const QString marke = alben.Abbildungsmarke(ziel, f - 1);
        alben.bildSetzen(ziel, f, b, alben.thumbnail(ziel, f - 1));
        alben.Abbildungsmarke_setzen(ziel, f, marke);
    }
    Bild_Eintrag b = zug.Bild;
    b.Nummer = i;
    const Album_Eintrag& a = alben.album(ziel);
    alben.bildSetzen(ziel, i, b, Zwischenthumbnail(zug.Thumbnail, a.Zellgroesse, a.Farbtiefe, false));
    return {true, i, false};
}

} // namespace

Ablage Bild_ablegen(Albumtabelle& alben, Texttabelle& texte, int ziel, int index, const Zieheintrag& zug)
{
    if (!alben.vorhanden(ziel) || zug.Bild.Pfad.isEmpty())
        return {};
    const bool tabellenalbum = alben.istTabellenalbum(ziel);
    if (tabellenalbum && ziel == zug.Quellalbum)
        return {};
    Ablage ablage;
    {
        // Holds back arranging until the block ends, so shifting many pictures leads to no more
        // than one request for the album.
        const Albumtabelle::Beschaeftigt arbeit(alben);
        ablage = tabellenalbum ? anhaengen(alben, texte, ziel, zug) : einfuegen(alben, ziel, index, zug);
    }
    if (!ablage.angenommen)
        return ablage;
    alben.Geaendert_setzen(ziel, true);
    ablage.neuMachen = alben.album(ziel).Zellgroesse != zug.Zellgroesse;
    return ablage;
}
