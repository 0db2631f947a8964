/*
 * Keeps the list of editor windows and offers it to the program through three registered services.
 * Window numbers start at 1 and follow the list: window n is m_fenster[n - 1], and its record has
 * the same number in Bildfenstertabelle. erzeugen appends a window for a record that already
 * exists; entladen removes both and renumbers the windows behind. The calls that take a number
 * look it up through ipFenster and do no work when it gives null.
 */
#include "imageeditor/bildeditor.h"

#include "imageeditor/bildansicht.h"
#include "imageeditor/frmip.h"
#include "imageeditor/frmneuname.h"
#include "platform/dialoge.h"

#include <QMdiArea>

Bildeditor::Bildeditor(QMdiArea& bereich)
    : m_bereich(bereich)
{
    Bildeditoren::setzen(this);
    Bildspeicherungen::setzen(this);
    Namensdialog::setzen(this);
}

Bildeditor::~Bildeditor()
{
    // Withdrawn in reverse order, so that no service keeps pointing at a destroyed object.
    Namensdialog::setzen(nullptr);
    Bildspeicherungen::setzen(nullptr);
    Bildeditoren::setzen(nullptr);
}

Bildspeicherung::Ergebnis Bildeditor::Speichern_als(frmIP& fenster)
{
    return fenster.mnuFileSaveImageAs_Click();
}

Bildspeicherung::Ergebnis Bildeditor::Auswahl_speichern_als(frmIP& fenster)
{
    return fenster.mnuFileSaveSelection_Click();
}

Namensfrage::Antwort Bildeditor::fragen(const QString& titel, bool warnung, const QString& altname,
                                        const QString& vorschlag)
{
    const frmNeuName::Ergebnis e = frmNeuName::fragen(Dialoge::hauptfenster(), titel, warnung, altname, vorschlag);
    switch (e.wahl) {
    case frmNeuName::Wahl::DateiUndAlbum:
        return {e.neuname, Wahl::DateiUndAlbum};
    case frmNeuName::Wahl::NurAlbum:
        return {e.neuname, Wahl::NurAlbum};
    // Cancelling leaves the switch for the empty answer, so the typed name is dropped.
    case frmNeuName::Wahl::Abbrechen:
        break;
    }
    return {};
}

bool Bildeditor::erzeugen(int n)
{
    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    // Windows are made strictly in order: with two open, only n = 3 is accepted, and only if its
    // record is there.
    if (n != Bildfensteranzahl() + 1 || !tabelle.vorhanden(n))
        return false;
    auto* fenster = new frmIP(*this, n);
    fenster->setWindowTitle(tabelle.eintrag(n).Titel);
    m_bereich.addSubWindow(fenster);
    fenster->hide();
    // Appended before Form_Load, so that the window can already be found by its number while it
    // loads.
    m_fenster.append(fenster);
    fenster->Form_Load();
    return true;
}

frmIP* Bildeditor::ipFenster(int n) const
{
    // The entries are QPointers, so a window that was destroyed also gives null here.
    return n >= 1 && n <= Bildfensteranzahl() ? m_fenster[n - 1].data() : nullptr;
}

QWidget* Bildeditor::fenster(int n)
{
    return ipFenster(n);
}

Picbuf* Bildeditor::bild(int n)
{
    frmIP* f = ipFenster(n);
    if (!f)
        return nullptr;
    // Whoever takes the buffer may put a picture in: the window takes it up
    // as soon as the event loop runs, as from a control's picture-set event.
    QMetaObject::invokeMethod(f->pbfIP(), &Bildansicht::neuesBildPruefen, Qt::QueuedConnection);
    return &f->pbfIP()->puffer();
}

void Bildeditor::bildGeladen(int n)
{
    if (frmIP* f = ipFenster(n))
        f->bildGeladen();
}

void Bildeditor::zeigen(int n)
{
    frmIP* f = ipFenster(n);
    if (!f)
        return;
    f->show();
    // The parent widget is shown as well, because a visible child stays unseen inside a hidden
    // parent.
    if (QWidget* rahmen = f->parentWidget())
        rahmen->show();
}

void Bildeditor::anpassen(int n)
{
    if (frmIP* f = ipFenster(n)) {
        f->pbfIP()->neuesBildPruefen();
        f->Form_Resize();
    }
}

bool Bildeditor::schliessen(int n)
{
    frmIP* f = ipFenster(n);
    // A missing window counts as closed; false means that the window refused to close.
    return !f || f->close();
}

void Bildeditor::entladen(frmIP& fenster)
{
    // indexOf gives -1 for a window no longer listed, so n is 0 and a repeated call changes
    // nothing.
    const int n = static_cast<int>(m_fenster.indexOf(&fenster)) + 1;
    if (n < 1)
        return;
    Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    tabelle.entfernen(n);
    m_fenster.removeAt(n - 1);
    // Runs after the removal, so k is the new number: when window 2 of 3 closes, the former window
    // 3 gets k = 2.
    for (int k = n; k <= Bildfensteranzahl(); ++k) {
        frmIP* spaeter = m_fenster[k - 1];
        spaeter->tagSetzen(k);
        if (tabelle.vorhanden(k))
            spaeter->setWindowTitle(tabelle.eintrag(k).Titel);
    }
}
