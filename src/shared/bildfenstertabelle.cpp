#include "shared/bildfenstertabelle.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/picbuf.h"
#include "shared/albumanlage.h"
#include "shared/albumbeobachter.h"

#include <QCoreApplication>

Bildfenstertabelle& Bildfenstertabelle::programm()
{
    static Bildfenstertabelle tabelle;
    return tabelle;
}

const Bildfenster_Eintrag& Bildfenstertabelle::eintrag(int n) const
{
    Q_ASSERT(vorhanden(n));
    return m_eintraege[n - 1];
}

Bildfenster_Eintrag& Bildfenstertabelle::eintrag(int n)
{
    Q_ASSERT(vorhanden(n));
    return m_eintraege[n - 1];
}

int Bildfenstertabelle::anfuegen(const Bildfenster_Eintrag& eintrag)
{
    m_eintraege.append(eintrag);
    return Bildfensteranzahl();
}

void Bildfenstertabelle::entfernen(int n)
{
    if (vorhanden(n))
        m_eintraege.removeAt(n - 1);
}

void Bildfenstertabelle::albumNachunten(int album)
{
    for (Bildfenster_Eintrag& e : m_eintraege) {
        if (e.Album > album)
            --e.Album;
    }
}

bool KeinBildeditorfenster::schliessen(int n)
{
    // Without windows a record has nothing to ask about.
    Bildfenstertabelle::programm().entfernen(n);
    return true;
}

int AddIPForm(int album, int bild)
{
    const Albumtabelle& alben = Albumtabelle::programm();
    Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    Bildfenster_Eintrag e;
    e.Album = album;
    if (bild >= 1 && bild <= alben.Bildanzahl(album))
        e.Bilddaten = alben.bild(album, bild);
    const int n = tabelle.Bildfensteranzahl() + 1;
    // A figure while its key album is linked under that title; a key album
    // saved under a name of its own is named like any other from then on.
    const bool verknuepft = alben.vorhanden(album) && alben.album(album).Titel == Edition::aktuell().tabellenalbum;
    e.Titel = verknuepft
                  ? QCoreApplication::translate("Bildfenster", "Abb. %1: %2").arg(bild).arg(e.Bilddaten.Dateiname)
                  : QCoreApplication::translate("Bildfenster", "Bild %1: %2").arg(n).arg(e.Bilddaten.Dateiname);
    tabelle.anfuegen(e);
    if (Bildeditoren::instanz().erzeugen(n))
        return n;
    tabelle.entfernen(n);
    Dialoge::instanz().meldung(
        QCoreApplication::translate("Bildfenster", "Das Bildfenster kann nicht geöffnet werden."),
        QStringLiteral("AddIPForm"));
    return 0;
}

int Bild_einlesen(const QString& suche)
{
    Albumtabelle& alben = Albumtabelle::programm();
    if (!alben.vorhanden(0)) {
        const QString wort = Edition::aktuell().zwischenablage;
        Albumanlage::instanz().Album_neu(alben, wort, wort);
    }
    // Its placeholders take the next picture in: the album shows behind the
    // editor window.
    Albumfenster::instanz().zeigenGewuenscht(0);
    int platz = alben.Bildanzahl(0) + 1;
    for (int k = 1; k <= alben.Bildanzahl(0); ++k) {
        if (alben.bild(0, k).Pfad.contains(suche, Qt::CaseInsensitive)) {
            platz = k;
            break;
        }
    }
    const int n = AddIPForm(0, platz);
    if (n == 0)
        return 0;
    QCoreApplication::processEvents();
    // A window closed meanwhile leaves the newest one another picture's.
    Bildeditorfenster& editoren = Bildeditoren::instanz();
    Picbuf* bild = Bildfenstertabelle::programm().Bildfensteranzahl() == n ? editoren.bild(n) : nullptr;
    if (!bild)
        return 0;
    bild->Neu_anlegen(320, 240, qRgb(0, 0, 0));
    editoren.bildGeladen(n);
    editoren.zeigen(n);
    return n;
}
