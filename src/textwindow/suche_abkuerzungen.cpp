// The search window's abbreviation lists: up to three lists of the group,
// the editor of the chosen one, and the run that expands a list over the key.
#include "textwindow/suche.h"

#include "formatter/abkuerzungen.h"
#include "platform/dialoge.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The editor shows lines; a list file holds them with CR LF.
QString alsListe(const QString& editortext)
{
    // Expects bare line feeds, as QPlainTextEdit::toPlainText() gives them: a CR LF already in the
    // text would come out as CR CR LF.
    QString text = editortext;
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString alsEditortext(const QString& liste)
{
    // Only CR LF pairs are turned into line feeds; a CR standing alone stays in the text.
    QString text = liste;
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

// Needs the window's layout to exist already. The frame starts hidden and is shown by
// rahmenWaehlen() when Check2 is ticked.
void suche::abkuerzungsteilAnlegen()
{
    m_frame3 = new QGroupBox(tr("Abkürzungen ersetzen"), this);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_frame3->setVisible(false);
    auto* raster = new QGridLayout(m_frame3);
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(tr("Liste") + QString::number(i), m_frame3);
        option->setObjectName(QStringLiteral("ABK%1").arg(i));
        raster->addWidget(option, 0, i - 1);
        m_abk.append(option);
        // One entry per option, in the order of m_abk. listenoptionenBenennen() overwrites these
        // names by index, so the three entries must exist before the first activation.
        m_listendateien.append(QStringLiteral("_ABK_Liste%1.txt").arg(i));
    }
    m_direktliste = new QRadioButton(tr("Liste neu"), m_frame3);
    m_direktliste->setObjectName(QStringLiteral("Direktliste"));
    raster->addWidget(m_direktliste, 0, 3);
    m_abkuerzungen = new QPushButton(QStringLiteral("Start"), m_frame3);
    m_abkuerzungen->setObjectName(QStringLiteral("Abkuerzungen"));
    m_command5 = new QPushButton(tr("übernehmen"), m_frame3);
    m_command5->setObjectName(QStringLiteral("Command5"));
    m_command5->setEnabled(false);
    raster->addWidget(m_abkuerzungen, 1, 0, 1, 2);
    raster->addWidget(m_command5, 1, 2, 1, 2);
    m_text1 = new QPlainTextEdit(m_frame3);
    m_text1->setObjectName(QStringLiteral("Text1"));
    QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fest.setPointSizeF(8.25);
    m_text1->setFont(fest);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    raster->addWidget(m_text1, 2, 0, 1, 4);
    layout()->addWidget(m_frame3);

    // Connected to clicked, which setChecked() does not emit: listeGewaehlt() can put the old
    // choice back without being called again. befehl() keeps the window alive while a message box
    // is open.
    for (QRadioButton* option : std::as_const(m_abk))
        befehl(option, &QRadioButton::clicked, [this, option] { listeGewaehlt(option); });
    befehl(m_direktliste, &QRadioButton::clicked, [this] { listeGewaehlt(m_direktliste); });
    befehl(m_abkuerzungen, &QPushButton::clicked, [this] { Abkuerzungen_Click(); });
    befehl(m_command5, &QPushButton::clicked, [this] { Command5_Click(); });
    // The enabled button doubles as the mark for edits not yet saved, which listeGewaehlt() asks
    // about.
    connect(m_text1, &QPlainTextEdit::textChanged, this, [this] { m_command5->setEnabled(true); });
}

void suche::listenoptionenBenennen()
{
    QStringList namen;
    for (int i = 0; i < m_dateien->count(); ++i)
        namen.append(m_dateien->itemText(i));
    // The options are worked out from the names in the file box, so dateiteilAnlegen() must have
    // made m_dateien. At least three entries are needed in the result, as at() does not allow an
    // index past the end.
    const QList<Listenoption> optionen = Listenoptionen(namen);
    for (int i = 0; i < 3; ++i) {
        QString beschriftung = optionen.at(i).beschriftung;
        // A single ampersand in a button text marks a shortcut letter; doubled, it is shown as it
        // is: "A&B" is set as "A&&B" and reads "A&B".
        m_abk[i]->setText(beschriftung.replace(QLatin1Char('&'), QLatin1String("&&")));
        m_listendateien[i] = optionen.at(i).datei;
    }
}

void suche::listeGewaehlt(QRadioButton* option)
{
    // Edits not taken over are lost with another list: only when the author says so.
    if (m_command5->isEnabled()
        && Dialoge::instanz().meldung(tr("Die Änderungen der Liste sind nicht übernommen. Verwerfen?"),
                                      tr("Abkürzungen ersetzen"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage)
               != Dialoge::Antwort::Ja) {
        // The clicked option is already checked when the question comes, so a "no" has to move the
        // mark back to the list still in the editor.
        if (m_gewaehlteListe) {
            m_gewaehlteListe->setChecked(true);
        } else {
            // With no earlier choice, all options must be unchecked again. An auto-exclusive
            // button refuses to be unchecked by itself, hence the property is lifted for that one
            // call.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        return;
    }
    m_gewaehlteListe = option;
    Lade_Liste();
}

void suche::Lade_Liste()
{
    const QString ordner = Schluesselordner_der_Gruppe();
    // Stays -1 when none of the three is checked, as with Direktliste: path and editor are then
    // emptied for a new list.
    int gewaehlt = -1;
    for (int i = 0; i < 3 && gewaehlt < 0; ++i) {
        if (m_abk[i]->isChecked())
            gewaehlt = i;
    }
    m_listenpfad = gewaehlt < 0 ? QString() : QDir(ordner).filePath(m_listendateien.at(gewaehlt));
    // A missing file gives an empty editor; saving makes it.
    m_text1->setPlainText(gewaehlt < 0 ? QString() : alsEditortext(Abkuerzungsliste_laden(m_listenpfad)));
    // Must follow setPlainText(), whose textChanged has just enabled the button: a freshly loaded
    // list has no edits.
    m_command5->setEnabled(false);
}

void suche::Command5_Click()
{
    // A new list gets its file name at the first save. The path is kept, so further saves go to
    // the same file until another list is loaded.
    if (m_listenpfad.trimmed().isEmpty())
        m_listenpfad = QDir(Schluesselordner_der_Gruppe()).filePath(QStringLiteral("_ABK_Temp.txt"));
    QString fehler;
    if (!Abkuerzungsliste_speichern(m_listenpfad, alsListe(m_text1->toPlainText()), &fehler)) {
        // The editor keeps the list, and "übernehmen" stays open.
        Dialoge::instanz().meldung(tr("Die Abkürzungsliste „%1“ wurde nicht gespeichert.").arg(m_listenpfad)
                                       + QLatin1Char('\n') + fehler,
                                   tr("Abkürzungen ersetzen"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        return;
    }
    m_command5->setEnabled(false);
}

void suche::Abkuerzungen_Click()
{
    if (!m_fenster || Textnummer() < 1)
        return;
    // The run takes the editor's text as it stands, saved or not.
    const QString liste = alsListe(m_text1->toPlainText());
    // Emptied before the check, so List1() holds nothing after an invalid list.
    m_list1.clear();
    if (!Abkuerzungsliste_gueltig(liste)) {
        // Both programs say this in German.
        Dialoge::instanz().meldung(QStringLiteral("Keine gültige Abkürzungsdatei"));
        return;
    }
    m_list1 = Abkuerzungszeilen(liste);
    // Lists are applied with case counting, and the option stays on.
    m_gk->setChecked(true);
    // The run works on its own copy, as its menu lets events run in which m_list1 could be
    // replaced.
    const QStringList zeilen = m_list1;
    const Auswahlmenue menue = auswahlmenue();
    Abkuerzungslauf lauf;
    // The lambda fills lauf by reference; if it is not called, lauf keeps its defaults.
    imRohtext([&](RichBox& roh) { lauf = Abkuerzungen_anwenden(roh, m_arbeit, zeilen, menue, QLocale()); });
    for (const QString& zeile : std::as_const(lauf.fehlerhaft)) {
        Dialoge::instanz().meldung(zeile + QLatin1Char('\n')
                                       + QStringLiteral("Fehler beim Ersetzen; Abkürzungsliste prüfen"),
                                   QStringLiteral("Abkürzungen ersetzen"), Dialoge::Knoepfe::Ok,
                                   Dialoge::Symbol::Warnung);
    }
    // The fields keep the last pair applied.
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i) {
        const QString& zeile = zeilen.at(i);
        const qsizetype strich = zeile.indexOf(QLatin1Char('|'));
        // The underscore form is tested first, since such a line may hold a bar too: "a_|b" puts
        // "aZ" and "bz" into the fields. Without a bar the whole line is used: "a_b" gives "aZ"
        // and "a_bz".
        if (zeile.size() >= 2 && zeile.at(1) == QLatin1Char('_')) {
            m_suchen[0]->setText(zeile.left(1) + QLatin1Char('Z'));
            m_suchen[1]->setText((strich < 0 ? zeile : zeile.mid(strich + 1)) + QLatin1Char('z'));
            break;
        }
        // Split at the first bar only: "ab|cd|e" gives "ab" and "cd|e".
        if (strich >= 0) {
            m_suchen[0]->setText(zeile.left(strich));
            m_suchen[1]->setText(zeile.mid(strich + 1));
            break;
        }
    }
}
