#include "textwindow/uebernahme.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/abbildungsabgleich.h"
#include "textwindow/ansichtssteuerung.h"
#include "textwindow/anzeige.h"
#include "textwindow/speicherform.h"
#include "textwindow/textrahmen.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The wordings keep the frame window's context, where they have always been.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmMDI)
};

Ladeziel* fensterVon(int index)
{
    return dynamic_cast<Ladeziel*>(Textfenster(index));
}

// The display after its edits went into the raw text. When the raw text now
// names its figures otherwise (a reference typed or changed), the display is
// built anew from it, so its numbers and the album follow the raw text;
// otherwise it is formatted as it stands.
void anzeigenNachUebernahme(Ladeziel& fenster, int index, int schreibmarke)
{
    auto* ansicht = dynamic_cast<Ansichtsfenster*>(&fenster);
    const QPointer<QObject> bleibt(fenster.fenster());
    if (!ansicht || index != Aktueller_Text() || !Abbildungen_abgleichen(fenster)) {
        if (bleibt)
            anzeigen(index, schreibmarke);
        return;
    }
    if (!bleibt)
        return;
    Ansichtssteuerung(*ansicht).neuAufbauen();
    if (!bleibt)
        return;
    RichBox& box = fenster.anzeige();
    box.setSelStart(std::clamp(schreibmarke, 0, box.length()));
}

} // namespace

QString Rohtext_mit_Anzeige(const QString& rohtext, const QString& gespeichert, bool fliesstext,
                            int beginn, int laenge)
{
    if (fliesstext)
        return gespeichert;
    if (beginn < 1)
        return rohtext;
    return rohtext.left(beginn - 1) + gespeichert + rohtext.mid(beginn - 1 + std::max(laenge, 0));
}

void Sichern(int index)
{
    Ladeziel* fenster = fensterVon(index);
    if (!fenster)
        return;
    Textfenster_Eintrag& e = Texttabelle::programm()[index];
    // A display without edits stays out of the raw text: the formatter's
    // blanks and the stored names' upper case are no change of the text.
    const bool offen = e.Fixieren_offen;
    if (offen) {
        e.Geaendert = true;
        Textrahmen* rahmen = Textrahmen::programm();
        if (rahmen && rahmen->seitenknopfFarbe() == Seitenknopf_gruen())
            rahmen->seitenknopfFaerben(Seitenknopf_gelb());
    }
    e.Aenderungszeit = QDateTime::currentDateTime();
    if (offen && fenster->wechselTag() == Edition::aktuell().ansichtRohtext
        && (fenster->fliesstext() || e.Ausschnitt_Beginn >= 1)) {
        const QString gespeichert = Speicherform(fenster->anzeige().text(), fenster->abbildungsliste(),
                                                 e.Albumnummer, Albumtabelle::programm());
        fenster->rohtext().setText(Rohtext_mit_Anzeige(fenster->rohtext().text(), gespeichert,
                                                       fenster->fliesstext(), e.Ausschnitt_Beginn,
                                                       e.Ausschnitt_Laenge));
        e.Ausschnitt_Laenge = static_cast<int>(gespeichert.size());
    }
    e.Fixieren_offen = false;
    fenster->setzeEditFarbe(QColor());
    fenster->setzeSichernFarbe(e.Geaendert ? Farben::offeneArbeit() : QColor());
}

bool Edit_Click0(int index, bool ohne_Anzeige)
{
    Ladeziel* fenster = fensterVon(index);
    if (!fenster)
        return false;
    const QPointer<QObject> bleibt(fenster->fenster());
    fenster->fokusAufAnzeige();
    QCoreApplication::processEvents();
    if (bleibt.isNull() || fensterVon(index) != fenster)
        return false;
    Textfenster_Eintrag& e = Texttabelle::programm()[index];
    if (Hat_Durchgestrichenes(fenster->anzeige())) {
        Dialoge::instanz().meldung(Durchgestrichen_Meldung());
        e.Geaendert = true;
        fenster->setzeSichernFarbe(Farben::offeneArbeit());
        return false;
    }
    try {
        const int schreibmarke = fenster->anzeige().selStart();
        Sichern(index);
        if (!ohne_Anzeige)
            anzeigenNachUebernahme(*fenster, index, schreibmarke);
    } catch (const RichBoxFehler& fehler) {
        Dialoge::instanz().meldung(fehler.text() + Text::tr(" Buch konnte nicht gesichert werden"),
                                   QStringLiteral("Sub Edit_Click0"));
        return false;
    }
    return true;
}

void test_edit(int index)
{
    Ladeziel* fenster = fensterVon(index);
    if (!fenster || Aktueller_Text() < 1)
        return;
    Textfenster_Eintrag& e = Texttabelle::programm()[index];
    if (!e.Fixieren_offen)
        return;
    const auto antwort = Dialoge::instanz().meldung(
        Text::tr("Sollen die Änderungen in %1 in den Rohtext übertragen werden").arg(e.Dateiname),
        Text::tr("Trennungspunkt wechseln"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Fehler);
    if (antwort == Dialoge::Antwort::Ja) {
        Edit_Click0(index, false);
        return;
    }
    e.Fixieren_offen = false;
    fenster->setzeEditFarbe(QColor());
}

void anzeigen(int index, int schreibmarke)
{
    Ladeziel* fenster = fensterVon(index);
    if (!fenster)
        return;
    const QPointer<QObject> bleibt(fenster->fenster());
    if (index == Aktueller_Text())
        Formatieren(*fenster, QString());
    if (bleibt.isNull())
        return;
    RichBox& box = fenster->anzeige();
    box.setSelStart(std::clamp(schreibmarke, 0, box.length()));
}
