// The search window's find next and its replacing in the raw text of the key
// it works on.
#include "textwindow/suche.h"

#include "platform/dialoge.h"
#include "platform/farben.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/cpopupmenu.h"
#include "textwindow/frmbook.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

Suchvorgabe suche::vorgabe() const
{
    return {m_suchen[0]->text(), m_suchen[1]->text(), m_gk->isChecked()};
}

void suche::weitersuchen_Click()
{
    QPointer<frmBook> buch = m_fenster;
    if (!buch || Textnummer() < 1)
        return;
    const Suchvorgabe v = vorgabe();
    if (Weitersuchen(buch->zieltext(), v) >= 0) {
        buch->rohtextInSicht();
        return;
    }
    // The question has always read so.
    if (Dialoge::instanz().meldung(tr("Dateiende erreicht. Suche vorn vorn beginnen?"), tr("Suchen"),
                                   Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage)
        != Dialoge::Antwort::Ja)
        return;
    // Closed while the question was open, the search searches no more.
    if (!buch || m_geschlossen)
        return;
    buch->zieltext().find(v.suchtext, 0, Suchoptionen(v.grossKlein));
    QCoreApplication::processEvents();
    if (!buch || m_geschlossen)
        return;
    buch->rohtextInSicht();
    buch->fokussieren();
}

void suche::alsGeaendertMarkieren(frmBook* fenster)
{
    if (Texttabelle::programm().indexVon(fenster) < 1)
        return;
    fenster->eintrag().Geaendert = true;
    fenster->setzeSichernFarbe(Farben::offeneArbeit());
}

void suche::replace_Click()
{
    QPointer<frmBook> buch = m_fenster;
    if (!buch || Textnummer() < 1)
        return;
    // Nothing selected: nothing to replace, only the next occurrence to find.
    if (Auswahl_ersetzen(buch->zieltext(), vorgabe()))
        alsGeaendertMarkieren(buch);
    QCoreApplication::processEvents();
    if (buch && !m_geschlossen)
        weitersuchen_Click();
}

void suche::replace_all_Click()
{
    QPointer<frmBook> buch = m_fenster;
    if (!buch || Textnummer() < 1)
        return;
    const Suchvorgabe v = vorgabe();
    const QStringList liste = m_list1;
    const Auswahlmenue menue = auswahlmenue();
    // Only alternatives bring up the popup, which asks at each occurrence.
    // Without it, a run over a large key shows how far it came once it takes
    // a while and may be cancelled, the raw text then left as it was, up to
    // the writing of the result, which takes no Cancel. Events run
    // meanwhile, in which the key window may go: the run then ends.
    const bool mitMenue = v.ersetzung.contains(u'|');
    QElapsedTimer seit;
    seit.start();
    std::unique_ptr<Fortschritt> fortschritt;
    const Ersetzfortschritt weiter = [&](qint64 erledigt, qint64 gesamt) {
        if (!fortschritt && !seit.hasExpired(Fortschritt::kTaktMs))
            return true;
        if (!fortschritt)
            fortschritt = std::make_unique<Fortschritt>(tr("Der Text wird ersetzt ..."));
        const bool weiter = erledigt < gesamt ? fortschritt->weiter(erledigt, gesamt) : fortschritt->abschliessen();
        return weiter && buch && Texttabelle::programm().indexVon(buch) > 0;
    };
    bool gefunden = false;
    int gemacht = 0;
    const bool geaendert = imRohtext(
        [&](RichBox& roh) {
            const bool ganz = roh.selLength() == 0 || Nur_Leitziffer(roh.selText());
            gefunden = !v.suchtext.isEmpty()
                && (ganz ? roh.text() : roh.selText())
                       .contains(v.suchtext, v.grossKlein ? Qt::CaseSensitive : Qt::CaseInsensitive);
            gemacht = Alle_ersetzen(roh, m_arbeit, v, liste, menue, mitMenue ? Ersetzfortschritt() : weiter);
        },
        mitMenue);
    fortschritt.reset();
    // A run that changed nothing would otherwise look like one that did.
    if (geaendert || gemacht < 0 || m_geschlossen || Textnummer() < 1)
        return;
    Dialoge::instanz().meldung(gefunden ? tr("Es wurde nichts ersetzt.")
                                        : tr("„%1“ nicht gefunden, es wurde nichts ersetzt.").arg(v.suchtext),
                               tr("Suchen"));
}

bool suche::imRohtext(const std::function<void(RichBox&)>& lauf, bool mitMenue)
{
    QPointer<frmBook> buch = m_fenster;
    if (!buch || Textnummer() < 1)
        return false;
    if (!mitMenue)
        return direktImRohtext(*buch, lauf);
    // The run works on a copy: its popup lets events run, in which the key
    // window may close.
    RichBox kopie;
    {
        const RichBox& roh = buch->zieltext();
        kopie.setText(roh.text());
        kopie.setSelStart(roh.selStart());
        kopie.setSelLength(roh.selLength());
    }
    m_arbeitsfenster = buch;
    lauf(kopie);
    arbeitsboxEntfernen();
    if (!buch || Texttabelle::programm().indexVon(buch) < 1)
        return false;
    RichBox& roh = buch->zieltext();
    const QString ergebnis = kopie.text();
    if (ergebnis == roh.text())
        return false;
    {
        RichBox::Stapel stapel(roh);
        roh.setText(ergebnis);
        roh.setSelStart(kopie.selStart());
        roh.setSelLength(kopie.selLength());
    }
    alsGeaendertMarkieren(buch);
    return true;
}

bool suche::direktImRohtext(frmBook& buch, const std::function<void(RichBox&)>& lauf)
{
    // A large key is not copied into a box of its own and back: the run
    // writes the raw text only at its end, and only while the window is
    // there (a run whose progress lets events run ends when it goes).
    const QPointer<frmBook> bleibt(&buch);
    RichBox& roh = buch.zieltext();
    const QString vorher = roh.text();
    const int anfang = roh.selStart();
    const int laenge = roh.selLength();
    lauf(roh);
    if (!bleibt || Texttabelle::programm().indexVon(bleibt) < 1)
        return false;
    if (roh.text() == vorher) {
        roh.setSelStart(anfang);
        roh.setSelLength(laenge);
        return false;
    }
    alsGeaendertMarkieren(&buch);
    return true;
}

Auswahlmenue suche::auswahlmenue()
{
    return [this](const QStringList& eintraege, int position) {
        if (!m_arbeitsfenster)
            return 0;
        arbeitsboxZeigen();
        QTextEdit* ansicht = m_arbeitsansicht;
        if (!ansicht)
            return 0;
        // The work box counts a line end as two characters, its document as one.
        const auto dokumentstelle = [this](int p) {
            return p - int(m_arbeit.ausschnitt(0, p).count(QLatin1String("\r\n")));
        };
        const int anfang = position;
        QTextCursor marke(ansicht->document());
        marke.setPosition(dokumentstelle(anfang));
        marke.setPosition(dokumentstelle(anfang + m_arbeit.selLength()), QTextCursor::KeepAnchor);
        ansicht->setTextCursor(marke);
        ansicht->ensureCursorVisible();
        const QPoint stelle = ansicht->viewport()->mapToGlobal(ansicht->cursorRect().bottomLeft());
        return cPopupMenu::Popup(eintraege, stelle.x(), stelle.y());
    };
}

void suche::arbeitsboxZeigen()
{
    if (m_arbeitsansicht || !m_arbeitsfenster)
        return;
    auto* ansicht = new QTextEdit;
    ansicht->setObjectName(QStringLiteral("Arbeitsbox"));
    ansicht->setReadOnly(true);
    ansicht->setDocument(m_arbeit.dokument());
    ansicht->setFont(m_arbeitsfenster->zieltext().anzeige() ? m_arbeitsfenster->zieltext().anzeige()->font()
                                                             : ansicht->font());
    // Yellow, so the author sees this is the run's text, not the key's.
    QPalette p = ansicht->palette();
    p.setColor(QPalette::Base, Farben::palette(14));
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    ansicht->setPalette(p);
    m_arbeitsansicht = ansicht;
    m_arbeitsfenster->rohtextVertreten(ansicht);
}

void suche::arbeitsboxEntfernen()
{
    if (!m_arbeitsansicht)
        return;
    if (m_arbeitsfenster) {
        m_arbeitsfenster->rohtextVertreten(nullptr);
        m_arbeitsfenster->setzeEditFarbe(QColor());
    }
    // The document stays the work box's.
    m_arbeitsansicht->setDocument(nullptr);
    delete m_arbeitsansicht;
}
