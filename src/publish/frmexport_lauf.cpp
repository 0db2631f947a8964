// The export dialog's run: the local copy, the upload on the open session,
// and the page update before a run.
#include "publish/frmexport.h"

#include "editions/edition.h"
#include "html/startseite.h"
#include "platform/dialoge.h"
#include "platform/ftpsitzung.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"
#include "publish/ftpanmeldung.h"
#include "publish/ftpliste.h"
#include "publish/serverliste.h"
#include "publish/startseiteserver.h"
#include "settings/listenabruf.h"
#include "settings/mauszeiger.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/hauptfensterzustand.h"
#include "shared/gruppentabelle.h"
#include "shared/seitenbau.h"
#include "shared/texttabelle.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>

void frmExport::laufknoepfeSetzen()
{
    const bool frei = !m_laeuft && !m_sitzung.beschaeftigt();
    cmdExport->setEnabled(frei && (sstab1->currentIndex() == 0 || m_sitzung.verbunden()));
    HTMLTransfer->setEnabled(frei && Seitenbau::instanz().verfuegbar());
    // A run cannot be closed under; it ends by its own Cancel.
    cmdCancel->setEnabled(!m_laeuft);
}

void frmExport::cmdExport_Click()
{
    export2();
}

Exportauftrag frmExport::laufauftrag() const
{
    Exportauftrag a;
    a.quellordner = m_quellordner;
    a.kurzform = Aktueller_Gruppeneintrag().Kurzform;
    a.stammverzeichnis = Einstellungen.Stammverzeichnis;
    a.webpfad = Einstellungen.Webpfad;
    a.englisch = Edition::aktuell().englisch();
    a.frames = Einstellungen.Frames_ein;
    a.nurJuengere = juengere->isChecked();
    a.nurText = nur_text->isChecked();
    a.online = Ansichtszustand.Online_Modus;
    a.art = option2[1]->isChecked() ? 1 : option2[2]->isChecked() ? 2 : 0;
    return a;
}

Laufmeldung frmExport::laufmeldung(Warteanzeige* anzeige, bool* abgebrochen, int pauseMs)
{
    QPointer<frmExport> selbst(this);
    Laufmeldung m;
    // The pause lets the server breathe between two files.
    m.pauseMs = pauseMs;
    m.fortschritt = [this, selbst, anzeige](int datei, int, qint64 bytes, qint64 gesamt, const QString& name) {
        if (anzeige)
            anzeige->stand(bytes, gesamt);
        if (selbst)
            test->setText(QStringLiteral("(%1) %2").arg(datei).arg(name));
    };
    m.abbrechen = [selbst, abgebrochen] { return *abgebrochen || !selbst; };
    m.datentraegerVoll = [] {
        return Dialoge::instanz().meldung(tr("Bitte einen neuen Datenträger einlegen"), tr("Datenträger voll"),
                                          Dialoge::Knoepfe::OkAbbrechen, Dialoge::Symbol::Warnung)
               == Dialoge::Antwort::Ok;
    };
    return m;
}

void frmExport::export2()
{
    if (m_laeuft)
        return;
    QPointer<frmExport> selbst(this);
    m_laeuft = true;
    laufknoepfeSetzen();
    Mauszeiger_setzen(11);
    bitte_warten->show();
    test->clear();

    const Exportauftrag a = laufauftrag();
    // A key whose page build wrote no pages: nothing of it goes, and the
    // run says so first; the others go as they are listed.
    const QStringList ungebaut = ungebauteSchluessel();
    Exportlisten listen = m_listen;
    if (!ungebaut.isEmpty()) {
        Dialoge::instanz().meldung(tr("Die Seite von %1 wurde nicht erzeugt: nichts davon wird exportiert.")
                                       .arg(ungebaut.join(QStringLiteral(", "))),
                                   QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        if (selbst) {
            Sammelauftrag ohne = auftrag();
            ohne.auslassen = ungebaut;
            ::vorbereiten(listen, ohne);
            ::Fundorte_sammeln(listen, ohne);
        }
    }
    const bool etwas = std::any_of(listen.Textliste.cbegin(), listen.Textliste.cend(),
                                   [](const Exporteintrag& e) { return !e.Relativpfad.isEmpty(); });
    const bool gelaufen = selbst && etwas
                          && (sstab1->currentIndex() == 1 ? hochladen(a, listen) : lokalExportieren(a, listen));
    // Not all went: the dialog stays, as after a run that ended early.
    const bool fertig = gelaufen && ungebaut.isEmpty();

    Mauszeiger_setzen(1);
    if (!selbst)
        return;
    bitte_warten->hide();
    m_laeuft = false;
    laufknoepfeSetzen();
    if (fertig && HTMLStart->isChecked())
        Neue_Startseite();
    if (fertig && selbst)
        close();
}

QStringList frmExport::ungebauteSchluessel() const
{
    // The lists name key texts in capitals: a refused key is matched by its
    // place below the group folder in any case, so that another key whose
    // name differs only in case does not hide it.
    const QDir gruppe(QFileInfo(m_quellordner).canonicalFilePath());
    QStringList namen;
    for (const QString& pfad : Seitenbau::ungebaute()) {
        const QString relativ = gruppe.relativeFilePath(pfad);
        for (const Exporteintrag& e : m_listen.Textliste) {
            if (!e.Relativpfad.isEmpty() && Pfad::nativ(e.Relativpfad).compare(relativ, Qt::CaseInsensitive) == 0) {
                namen << Pfad::dateiname(pfad);
                break;
            }
        }
    }
    return namen;
}

bool frmExport::lokalExportieren(const Exportauftrag& a, const Exportlisten& listen)
{
    // The run would write the group's tree over the keys themselves.
    if (!zielErlaubt(zielordner()))
        return false;
    if (const std::optional<QString> berichtigt = Zielordner_berichtigen(zielordner(), a.kurzform)) {
        zielSetzen(*berichtigt);
        Dialoge::instanz().meldung(tr("Bitte immer das Basisverzeichnis wählen, nicht das Gruppenverzeichnis; "
                                      "Einstellung wurde korrigiert."));
        if (!zielErlaubt(zielordner()))
            return false;
    }
    const QString ziel = zielordner();
    const QList<Exportdatei> plan = Exportplan(listen, a, false);
    const qint64 frei = Freier_Speicher(ziel);
    if (frei >= 0 && frei <= Lokaler_Bedarf(plan, ziel, a)) {
        Dialoge::instanz().meldung(tr("Der freie Speicherplatz auf dem Ziellaufwerk ist zu klein"), QString(),
                                   Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return false;
    }
    if (const std::optional<QString> fehlt = Zielbaum_anlegen(ziel, a)) {
        Dialoge::instanz().meldung(tr("Verzeichnis %1 konnte nicht erstellt werden.").arg(*fehlt), QString(),
                                   Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return false;
    }
    bool abgebrochen = false;
    const std::unique_ptr<Warteanzeige> anzeige =
        Dialoge::instanz().warten(tr("Exportieren ..."), [&abgebrochen] { abgebrochen = true; });
    const Laufergebnis ergebnis = Lokal_exportieren(plan, ziel, a, laufmeldung(anzeige.get(), &abgebrochen, 0));

    // The key now lies in the export folder: its publication state no
    // longer says anything about the server.
    const Texttabelle& tabelle = Texttabelle::programm();
    if (QObject* fenster = tabelle.Textfenster(tabelle.Aktueller_Text())) {
        if (auto* menue = fenster->findChild<QAction*>(QStringLiteral("mnuExport2")))
            menue->setVisible(false);
    }
    if (ergebnis.ende == Laufergebnis::Ende::Fehler)
        Dialoge::instanz().meldung(ergebnis.fehler.join(QLatin1Char('\n')), QString(), Dialoge::Knoepfe::Ok,
                                   Dialoge::Symbol::Fehler);
    return ergebnis.ende == Laufergebnis::Ende::Fertig;
}

bool frmExport::hochladen(const Exportauftrag& a, const Exportlisten& listen)
{
    if (!m_sitzung.verbunden())
        return false;
    const bool testserver = FTP->isChecked();
    std::optional<Uploadprotokoll> protokoll;
    if (!testserver)
        protokoll.emplace(host_name->text(), Basis->text(), nutzer->text());
    QTemporaryDir arbeitsordner;
    bool abgebrochen = false;
    // Cancel ends the step that waits for the server too, and every step of
    // the run after it, not only the run between two files.
    const std::unique_ptr<Warteanzeige> anzeige =
        Dialoge::instanz().warten(tr("Übertrage Datei..."), [&abgebrochen, sitzung = &m_sitzung] {
            abgebrochen = true;
            sitzung->abbrechen();
        });
    QPointer<frmExport> selbst(this);
    Laufmeldung meldung = laufmeldung(anzeige.get(), &abgebrochen, Wartezeit->value());
    // "Trennen" during the run ends it: nothing more can go.
    meldung.abbrechen = [abbrechen = meldung.abbrechen, sitzung = &m_sitzung] {
        return abbrechen() || !sitzung->verbunden();
    };
    // A server that refuses every rename: asked once in a run.
    meldung.direkt = Ftp_direkt_erlaubt(host_name->text(), nutzer->text());
    meldung.direktSenden = [host = host_name->text(), nutzer = nutzer->text()] {
        return Ftp_direkt_fragen(host, nutzer);
    };
    const Laufergebnis ergebnis = Hochladen(m_sitzung, Ordnernamen(Basis->text()), Exportplan(listen, a, true), a,
                                            protokoll ? &*protokoll : nullptr, Option1[0]->isChecked(),
                                            arbeitsordner.path(), meldung);
    if (!selbst)
        return false;
    m_sitzung.fortsetzen();
    QString fehler;
    if (protokoll && ergebnis.gesendet > 0 && !protokoll->speichern(&fehler))
        Dialoge::instanz().meldung(fehler, QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
    const bool fertig = ergebnis.ende == Laufergebnis::Ende::Fertig;
    if (fertig && !testserver)
        seitenMarkieren(ergebnis.seiten, a);
    // Cancelled by the user: no message blames the server, and nothing more
    // asks it (a stalled server would hold the user again); only a page the
    // server lacks now is named.
    const bool vomNutzer = abgebrochen || m_sitzung.abgebrochen();
    const QStringList meldungen = vomNutzer ? ergebnis.fehlend : ergebnis.meldungen();
    if (!meldungen.isEmpty())
        Dialoge::instanz().meldung(tr("Übertragungsfehler") + QLatin1Char('\n') + meldungen.join(QLatin1Char('\n')),
                                   QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
    if (vomNutzer)
        return false;
    // What the server holds now, whatever went; a server that stopped
    // answering is not asked again (it would hold the user once more).
    if (!ergebnis.serverStumm)
        Listenabruf::instanz().Hole_Liste(0);
    return fertig && selbst;
}

void frmExport::seitenMarkieren(const QStringList& seiten, const Exportauftrag& a)
{
    for (const QString& seite : seiten)
        Seite_veroeffentlicht(Aktueller_Gruppeneintrag(), seite, a.quellordner + QLatin1String("texte/") + seite);
}

void frmExport::HTMLTransfer_Click()
{
    if (m_laeuft || !Seitenbau::instanz().verfuegbar())
        return;
    HTMLTransfer->setStyleSheet(QString());
    m_laeuft = true;
    laufknoepfeSetzen();
    QStringList texte;
    for (const Exporteintrag& e : m_listen.Textliste)
        texte.append(e.Relativpfad);
    QPointer<frmExport> selbst(this);
    Seitenbau::instanz().HTML_erzeugen_alle(texte);
    if (!selbst)
        return;
    m_laeuft = false;
    laufknoepfeSetzen();
}

void frmExport::Neue_Startseite()
{
    const Exportauftrag a = laufauftrag();
    if (sstab1->currentIndex() != 0) {
        startseiteServer(a);
        return;
    }
    const Startseite::Verlinkung v = Startseite::Startseite_verlinken(Pfad::verbinden(zielordner(), a.kurzform));
    const QString meldung = Startseite::Meldung(v);
    if (!meldung.isEmpty())
        Dialoge::instanz().meldung(meldung, QStringLiteral("Startseite aktualisieren"));
}

void frmExport::startseiteServer(const Exportauftrag& a)
{
    if (!m_sitzung.verbunden())
        return;
    QPointer<frmExport> selbst(this);
    const Startseite_Server ergebnis = Startseite_Server_aktualisieren(
        m_sitzung, Ordnernamen(Basis->text()), a, Hauptfensterzustand.Cache_Verzeichnis, Option1[0]->isChecked(),
        [this, selbst](const QString& text) {
            if (selbst)
                status(text);
        });
    if (!selbst)
        return;
    antwortZeigen();
    if (!ergebnis.meldung.isEmpty())
        serverFehler(ergebnis.meldung, ergebnis.titel);
}
