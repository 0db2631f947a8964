// The search window's search through the group's key files, one after
// another: the file found opens in place of the key searched before.
#include "textwindow/suche.h"

#include "formatter/dateisuche.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// The progress row's block (the one it always drew is no Windows-1252 character).
constexpr char16_t kBlock = u'\u2588';

} // namespace

// Builds the file block hidden and with an empty combo box; laden fills the list. All three run
// buttons come from one lambda, so they share parent, naming and background handling, and their
// clicks go through befehl to the matching _Click method.
void suche::dateiteilAnlegen()
{
    m_frame2 = new QGroupBox(tr("Dateiliste"), this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setVisible(false);
    auto* raster = new QGridLayout(m_frame2);
    m_dateien = new QComboBox(m_frame2);
    m_dateien->setObjectName(QStringLiteral("lstFoundFiles"));
    m_muster = new QLineEdit(m_frame2);
    m_muster->setObjectName(QStringLiteral("muster"));
    const auto knopf = [this](const QString& name, const QString& text, const QString& hinweis) {
        auto* k = new QPushButton(text, m_frame2);
        k->setObjectName(name);
        k->setToolTip(hinweis);
        // Makes the button paint its background from its palette, whose Button colour
        // weiterFaerben changes.
        k->setAutoFillBackground(true);
        return k;
    };
    m_start = knopf(QStringLiteral("start"), tr("&Einzeln"), tr("Nur die ausgewählte Datei durchsuchen"));
    m_weiter = knopf(QStringLiteral("weiter"), tr("&Nächste"), tr("Suche mit dem nächsten Text fortsetzen"));
    m_alle = knopf(QStringLiteral("alle"),
                   tr("&Alle"), tr("Alle Texte des Verzeichnisses durchsuchen; Beginn mit dem ersten"));
    m_text2 = new QLabel(m_frame2);
    m_text2->setObjectName(QStringLiteral("text2"));
    m_text2->setFrameShape(QFrame::Box);
    QFont schrift = m_text2->font();
    schrift.setPointSize(12);
    schrift.setBold(true);
    m_text2->setFont(schrift);
    QPalette rot = m_text2->palette();
    // The lowest byte is red in this order, so 0x000000FF gives pure red.
    rot.setColor(QPalette::WindowText, Farben::ausBGR(0x000000FF));
    m_text2->setPalette(rot);
    raster->addWidget(m_dateien, 0, 0, 1, 2);
    raster->addWidget(m_muster, 0, 2);
    raster->addWidget(m_start, 1, 0);
    raster->addWidget(m_weiter, 1, 1);
    raster->addWidget(m_alle, 1, 2);
    raster->addWidget(m_text2, 2, 0, 1, 3);
    layout()->addWidget(m_frame2);
    befehl(m_start, &QPushButton::clicked, [this] { start_Click(); });
    befehl(m_weiter, &QPushButton::clicked, [this] { weiter_Click(); });
    befehl(m_alle, &QPushButton::clicked, [this] { alle_Click(); });
    // A changed mask lists the folder again.
    connect(m_muster, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses focus. Without this comparison
        // each such event would list the folder again and put the selection back on the first
        // file.
        if (m_muster->text() != m_dateiliste.Pattern())
            laden();
    });
}

void suche::laden()
{
    m_dateiliste.setPattern(m_muster->text());
    // A folder that is not there leaves the list as it was.
    const QString ordner = Schluesselordner_der_Gruppe();
    if (!m_dateiliste.setPath(ordner))
        return;
    m_dateiliste.Refresh();
    m_dateien->clear();
    m_dateien->addItems(m_dateiliste.dateien());
    if (m_dateien->count() > 0)
        m_dateien->setCurrentIndex(0);
    // Taken over only together with the new list: the searches and dateiOeffnen join this folder
    // with a listed name, so both must come from the same listing.
    m_suchordner = ordner;
}

// Enables the buttons without touching m_laeuft, so a click during a run still returns at once in
// start_Click and dateilauf.
void suche::freigeben()
{
    for (QPushButton* k : {m_start, m_weiter, m_alle})
        k->setEnabled(true);
}

void suche::laufknoepfe(bool frei)
{
    // The flag guards against a second run started from within the processEvents of the first; the
    // disabled buttons only show it.
    m_laeuft = !frei;
    for (QPushButton* k : {m_start, m_weiter, m_alle})
        k->setEnabled(frei);
}

void suche::weiterFaerben(bool offen)
{
    // Starts from the application's palette, not the button's own, so that offen = false drops a
    // colour set earlier.
    QPalette p = QApplication::palette(m_weiter);
    if (offen)
        p.setColor(QPalette::Button, Farben::offeneArbeit());
    m_weiter->setPalette(p);
}

void suche::start_Click()
{
    if (m_laeuft)
        return;
    // An empty list has the current index -1, for which itemText gives an empty string, so that
    // case ends in the message too.
    const QString name = m_dateien->itemText(m_dateien->currentIndex());
    if (name.isEmpty()) {
        Dialoge::instanz().meldung(tr("Keine Datei ausgewählt"), tr("Datei durchsuchen"));
        return;
    }
    // Three outcomes: no value for a file that could not be read, otherwise whether it contains
    // the text.
    const std::optional<bool> enthaelt = Datei_enthaelt(QDir(m_suchordner).filePath(name), m_suchen[0]->text());
    if (!enthaelt) {
        m_text2->setText(tr("nicht lesbar: %1").arg(name));
        return;
    }
    if (!*enthaelt)
        return;
    weiterFaerben(true);
    // After the key searched before has closed, which takes "weitersuchen" away.
    if (!dateiOeffnen(name, false))
        return;
    m_weitersuchen->setEnabled(true);
    imGeoeffnetenSuchen();
}

void suche::weiter_Click()
{
    dateilauf(true);
}

void suche::alle_Click()
{
    // From the first file, which is searched too.
    m_dateien->setCurrentIndex(0);
    dateilauf(false);
}

void suche::Abbrechen_Click()
{
    // Only sets the flag. dateilauf reads it before it begins the next file, so the file in hand
    // is still searched, and a hit there still opens.
    m_abbruch = true;
}

// Searches the listed files from the current one until a hit, the end of the list or a cancel,
// then opens the hit in its raw text. vorruecken steps one file on first, but only while a key is
// open; otherwise the chosen file itself is searched.
void suche::dateilauf(bool vorruecken)
{
    if (m_laeuft)
        return;
    const int anzahl = m_dateien->count();
    if (vorruecken && Textanzahl() > 0) {
        // With a key open the search goes on after the file chosen.
        const int gemerkt = m_dateien->currentIndex();
        if (gemerkt < anzahl - 1)
            m_dateien->setCurrentIndex(gemerkt + 1);
        if (m_dateien->currentIndex() == anzahl - 1) {
            m_text2->setText(tr("Fertig !"));
            weiterFaerben(false);
            // Of five files, moving from index 3 to 4 still leaves the last file to search, so the
            // run goes on; only a start at index 4 has nothing left. An empty list ends here too,
            // as -1 equals anzahl - 1.
            if (gemerkt == anzahl - 1)
                return;
        }
    }
    m_text2->clear();
    weiterFaerben(false);
    m_abbruch = false;
    laufknoepfe(false);

    QPointer<suche> selbst(this);
    QStringList unlesbar;
    bool gefunden = false;
    int index = m_dateien->currentIndex();
    // With an empty list index is -1 and the loop is skipped.
    while (index >= 0 && index < anzahl && !m_abbruch) {
        m_text2->setText(QString(Fortschrittslaenge(index, anzahl), QChar(kBlock)));
        m_text2->repaint();
        // Lets a click on cancel arrive between two files. The search window may also close or be
        // deleted here, hence the check of selbst before any member is touched.
        QCoreApplication::processEvents();
        if (!selbst || m_geschlossen)
            return;
        const QString name = m_dateien->itemText(index);
        const std::optional<bool> enthaelt = Datei_enthaelt(QDir(m_suchordner).filePath(name), m_suchen[0]->text());
        if (!enthaelt) {
            unlesbar.append(name);
        } else if (*enthaelt) {
            gefunden = true;
            break;
        }
        if (index == anzahl - 1)
            break;
        // The combo box moves along with the index, so after a hit the file found is the one
        // selected and the next "weiter" goes on behind it.
        m_dateien->setCurrentIndex(++index);
    }
    laufknoepfe(true);

    const QString nichtLesbar = unlesbar.isEmpty() ? QString() : tr("nicht lesbar: %1").arg(unlesbar.join(QStringLiteral(", ")));
    if (!gefunden) {
        // A cancelled run leaves the button coloured, since files remain to be searched; a
        // completed one clears it.
        weiterFaerben(m_abbruch);
        const QString stand = m_abbruch ? tr("Unterbrochen") : tr("Fertig !");
        m_text2->setText(nichtLesbar.isEmpty() ? stand : stand + QLatin1Char(' ') + nichtLesbar);
        return;
    }
    weiterFaerben(true);
    // Names the unreadable files passed over before the hit; without any, the progress row stays
    // in the label.
    if (!nichtLesbar.isEmpty())
        m_text2->setText(nichtLesbar);
    if (!dateiOeffnen(m_dateien->itemText(index), true))
        return;
    m_weitersuchen->setEnabled(true);
    imGeoeffnetenSuchen();
}

// Makes the key `name` the one the search works on and returns true only if m_fenster then holds
// its window. rohtext counts only for a key opened here, not for one already open.
bool suche::dateiOeffnen(const QString& name, bool rohtext)
{
    Texttabelle& texte = Texttabelle::programm();
    // A key open already is searched where it is: no second window, none closed.
    for (int i = 1; i <= texte.Textanzahl(); ++i) {
        if (texte[i].Dateiname.compare(name, Qt::CaseInsensitive) == 0) {
            textfensterSetzen(qobject_cast<frmBook*>(texte.Textfenster(i)));
            return m_fenster != nullptr;
        }
    }
    QPointer<frmBook> alt = m_fenster;
    QPointer<suche> selbst(this);
    // Closed while the key opened, the search leaves it as it came.
    if (!Bestimmungstabelle_oeffnen(QDir(m_suchordner).filePath(name), name) || !selbst || m_geschlossen)
        return false;
    // Takes the last entry of the table as the key just opened.
    QPointer<frmBook> neu = qobject_cast<frmBook*>(texte.Textfenster(texte.Textanzahl()));
    if (!neu)
        return false;
    if (rohtext)
        aufRohtext(neu);
    // The window is checked again after aufRohtext, and eintrag() is used only while the table
    // still lists it.
    if (neu && texte.indexVon(neu) > 0) {
        neu->eintrag().Fixieren_offen = false;
        neu->setzeEditFarbe(QColor());
    }
    // The key searched before goes, with its own closing questions; it may stay.
    if (alt && alt != neu) {
        // Inside an MDI area the key window sits in a subwindow, and that frame is what gets
        // closed; a window without one closes itself.
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(alt->parentWidget()))
            rahmen->close();
        else
            alt->close();
    }
    // The closing questions let events run, in which either window may have gone.
    if (!selbst || m_geschlossen || !neu)
        return false;
    textfensterSetzen(neu);
    return true;
}

// Puts the focus on the key window, lets pending events run and then searches from position 0, so
// the first occurrence is selected and scrolled into view.
void suche::imGeoeffnetenSuchen()
{
    QPointer<frmBook> buch = m_fenster;
    if (!buch)
        return;
    buch->fokussieren();
    QCoreApplication::processEvents();
    if (!buch || m_geschlossen)
        return;
    buch->zieltext().find(m_suchen[0]->text(), 0);
    buch->rohtextInSicht();
}
