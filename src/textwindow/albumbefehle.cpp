// The key window's album: making or opening the album linked to its key, the
// popup's "Abbildung" and thumbnails dropped on the display.
#include "textwindow/frmbook.h"

#include "albums/abbildungenladen.h"
#include "albums/albumdienste.h"
#include "albums/bilderzufuegen.h"
#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/albumanlage.h"
#include "shared/albumbeobachter.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"
#include "shared/zieheintrag.h"
#include "textwindow/abbildungshinweis.h"
#include "textwindow/linkrahmen.h"
#include "textwindow/textfeld.h"
#include "textwindow/uebernahme.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

namespace {

// Palette colours of the references the popup and a drop put in.
constexpr int kFarbeEingefuegt = 4;
constexpr int kFarbeGezogen = 12;

// Takes the thumbnails dragged out of an album off the display's own drop
// handling, which would paste their data as text.
class Bildablage : public QObject
{
public:
    Bildablage(frmBook& fenster, QObject* eltern) : QObject(eltern), m_fenster(fenster) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* zug = static_cast<QDragMoveEvent*>(ereignis);
            if (!zug->mimeData()->hasFormat(Zieh_Format()))
                break;
            zug->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* ablage = static_cast<QDropEvent*>(ereignis);
            if (!ablage->mimeData()->hasFormat(Zieh_Format()))
                break;
            ablage->acceptProposedAction();
            m_fenster.r_text_DragDrop();
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    frmBook& m_fenster;
};

} // namespace

void frmBook::albumbefehleVerbinden()
{
    befehl(m_b.mnuFileNew, &frmBook::mnuFileNew_Click);
    befehl(m_b.mnuFileOpen, &frmBook::mnuFileOpen_Click);
    befehl(m_b.popBild, &frmBook::popBild_Click);
    auto* ablage = new Bildablage(*this, this);
    // A drop reaches the viewport, or the box when the viewport takes none.
    m_rTextEdit->viewport()->installEventFilter(ablage);
    m_rTextEdit->installEventFilter(ablage);
    m_rTextEdit->setAcceptDrops(true);
}

int frmBook::Album_anlegen(const QString& herkunft)
{
    const int text = Fensternummer(this);
    if (text < 1)
        return 0;
    Albumtabelle& alben = Albumtabelle::programm();
    const QPointer<frmBook> selbst = this;
    // With an empty source the add-pictures dialog runs inside, for the new
    // album by its number: its window is still hidden then.
    const int n = Albumanlage::instanz().Album_neu(alben, Edition::aktuell().leer, herkunft);
    if (!selbst || n < 1 || !alben.vorhanden(n))
        return 0;
    Textfenster_Eintrag& e = eintrag();
    Textalbum_verknuepfen(alben, e, n, text);
    if (Linkrahmen* rahmen = Linkrahmen::programm())
        rahmen->albumEinzeilig(n);
    fokussieren();
    return n;
}

void frmBook::mnuFileNew_Click()
{
    if (Fensternummer(this) < 1)
        return;
    if (eintrag().Albumnummer != 0) {
        Dialoge::instanz().meldung(QCoreApplication::translate("Albumbefehle", "Für diese Bestimmungstabelle existiert schon ein Album"),
                                   QCoreApplication::translate("Albumbefehle", "Album anlegen"));
        return;
    }
    Album_anlegen(QString());
}

void frmBook::mnuFileOpen_Click()
{
    if (Fensternummer(this) < 1)
        return;
    const QPointer<frmBook> selbst = this;
    if (eintrag().Albumnummer == 0)
        Album_anlegen(Edition::aktuell().leer);
    if (selbst)
        Albumdatei_Dienst::instanz().dialogZeigen();
}

void frmBook::popBild_Click()
{
    const int text = Fensternummer(this);
    if (text < 1)
        return;
    RichBox& anzeige = r_text();
    QString name = anzeige.selText();
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    // The references go behind the whole selection, its blanks included.
    anzeige.setSelStart(anzeige.selStart() + anzeige.selLength());

    const QPointer<frmBook> selbst = this;
    if (eintrag().Albumnummer == 0) {
        Album_anlegen(Edition::aktuell().leer);
        QCoreApplication::processEvents();
        if (!selbst)
            return;
    }
    Albumtabelle& alben = Albumtabelle::programm();
    const int album = eintrag().Albumnummer;
    if (album < 1 || !alben.vorhanden(album))
        return;
    Linkrahmen* rahmen = Linkrahmen::programm();
    if (rahmen)
        rahmen->albumVorholen(album);
    Album_Eintrag& a = alben.album(album);
    a.Spalten = Spalten_fuer(rahmen ? rahmen->albumNutzbreite(album) : -1, a.Zellgroesse, a.Spalten);
    Albumvorgaben.Zellgroesse = a.Zellgroesse;

    Auswahl_Bildnummern = {0};
    const QString muster =
        Bildmuster(Einstellungen.Gruppenverzeichnis, Schluesselstamm(eintrag().Dateiname), name);
    Bilder_hinzufuegen_Dialog::instanz().zeigen(album, muster);
    if (!selbst)
        return;
    // In the order of the dialog's file list, not of the album. All go in
    // before any is carried into the raw text: carrying numbers the figures
    // afresh and may put a new album in this one's place.
    const QList<int> nummern = Auswahl_Bildnummern;
    int hinter = -1;
    for (const int k : nummern) {
        if (k < 1 || !selbst || eintrag().Albumnummer != album || !alben.vorhanden(album))
            continue;
        hinter = abbildungEinfuegen(album, k);
    }
    if (hinter < 0 || !selbst)
        return;
    if (m_b.mnuText->isChecked()) {
        eintrag().Fixieren_offen = true;
        return;
    }
    Edit_Click0(Fensternummer(this), false);
    if (selbst)
        anzeige.setSelStart(std::min(hinter, anzeige.length()));
}

int frmBook::abbildungEinfuegen(int album, int nummer)
{
    const Albumtabelle& alben = Albumtabelle::programm();
    Textfenster_Eintrag& e = eintrag();
    while (m_abba.size() < nummer)
        m_abba.append(QString());
    if (m_abba[nummer - 1].isEmpty() && nummer <= alben.Bildanzahl(album))
        m_abba[nummer - 1] = Abbildungseintrag(alben.bild(album, nummer), Einstellungen.Stammverzeichnis,
                                               e.Gruppe, Edition::aktuell().englisch());
    RichBox& anzeige = r_text();
    Abbildungshinweis_setzen(anzeige, nummer, kFarbeEingefuegt);
    const int hinter = anzeige.selStart();
    anzeige.setSelBold(false);
    anzeige.setSelColor(Farben::palette(0));
    fokussieren();
    anzeige.setSelStart(hinter);
    return hinter;
}

void frmBook::r_text_DragDrop()
{
    if (Fensternummer(this) < 1)
        return;
    const int album = eintrag().Albumnummer;
    if (album < 1 || Zieh_Eintrag.Quellalbum != album) {
        Dialoge::instanz().meldung(QCoreApplication::translate("Albumbefehle", "DRAG & DROP ist nur von dem verknüpften Album aus möglich\n"
                                      "Kopieren oder schieben Sie die Abbildung erst in Album ")
                                       + QLatin1Char(' ') + QString::number(album),
                                   QCoreApplication::translate("Albumbefehle", "Abbildungshinweis einfügen"));
        return;
    }
    RichBox& anzeige = r_text();
    const int schreibmarke = anzeige.selStart();
    Abbildungshinweis_setzen(anzeige, Zieh_Eintrag.Bildnummer, kFarbeGezogen);
    anzeige.setSelLength(0);
    fokussieren();
    anzeige.setSelStart(schreibmarke);
}
