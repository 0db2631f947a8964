// Picture notes: a line of text written into a white band under the picture.
#include "imageeditor/bildansicht.h"
#include "imageeditor/bildbearbeitung.h"
#include "imageeditor/frmid.h"
#include "imageeditor/frmip.h"
#include "platform/dialoge.h"

#include <QPointer>

void frmIP::Notiz_eintragen()
{
    if (isMaximized())
        showNormal();
    QPointer<frmIP> selbst(this);
    const frmID::Notiz notiz = frmID::abfragen(this);
    if (!selbst)
        return;
    QImage bild = m_pbfIP->bild();
    const bool zeichnen = !notiz.zeile.isEmpty()
                          && (notiz.wahl == frmID::Wahl::Anfuegen || notiz.wahl == frmID::Wahl::Ersetzen);
    // A band is removed from a picture that keeps rows of its own, and added
    // only while the picture stays within the height a picture may have.
    if (notiz.wahl == frmID::Wahl::Loeschen && bild.height() <= kNotizbandhoehe) {
        Dialoge::instanz().meldung(tr("Das Bild ist nicht höher als eine Notizzeile; es bleibt, wie es ist."),
                                   tr("Notiz"));
        return;
    }
    if (zeichnen && notiz.wahl == frmID::Wahl::Anfuegen && bild.height() + kNotizbandhoehe > kHoechsteBildhoehe) {
        Dialoge::instanz().meldung(tr("Das Bild kann nicht höher werden; die Notizzeile wird nicht angefügt."),
                                   tr("Notiz"));
        return;
    }
    if (notiz.wahl == frmID::Wahl::Loeschen || zeichnen) {
        // Notes can be undone like every other change of the pixels.
        Rueckgaengig_merken();
        if (notiz.wahl == frmID::Wahl::Loeschen) {
            bild = Notizband_entfernen(bild);
        } else {
            if (notiz.wahl == frmID::Wahl::Anfuegen)
                bild = Notizband_anfuegen(bild);
            Notiz_zeichnen(bild, notiz.zeile);
        }
        m_pbfIP->bildErsetzen(bild);
        if (zeichnen)
            m_pbfIP->Rechteck_setzen(QRect(0, bild.height() - kNotizbandhoehe, bild.width(), kNotizbandhoehe));
    }
    // The window takes the picture at its own size, whatever the zoom.
    breiteSetzen(bild.width() + 2);
    hoeheSetzen(bild.height() + 2 + rahmengroesse().height());
    geaendertSetzen();
}
