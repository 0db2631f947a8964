#include "textwindow/frmbook.h"

#include "albums/albumtabelle.h"
#include "editions/edition.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QTextEdit* textfeld(QWidget* eltern, const QString& name)
{
    auto* feld = new QTextEdit(eltern);
    feld->setObjectName(name);
    return feld;
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& beschriftung,
                   const QString& hinweis)
{
    auto* k = new QPushButton(beschriftung, eltern);
    k->setObjectName(name);
    k->setToolTip(hinweis);
    QFont schrift = k->font();
    schrift.setBold(true);
    k->setFont(schrift);
    k->setFixedWidth(Masse::twipsZuPixel(1065));
    return k;
}

QAction* menuepunkt(QMenu* menue, const QString& name, const QString& beschriftung, bool ankreuzbar)
{
    QAction* a = menue->addAction(beschriftung);
    a->setObjectName(name);
    a->setCheckable(ankreuzbar);
    return a;
}

} // namespace

frmBook::frmBook(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBook"));
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->setContentsMargins(5, 0, 0, 0);
    aufbau->setSpacing(5);

    auto* menues = new QMenuBar(this);
    aufbau->setMenuBar(menues);
    QMenu* datei = menues->addMenu(tr("&Datei"));
    m_mnuRichTextSave = menuepunkt(datei, QStringLiteral("mnuRichTextSave"),
                                   tr("&Formatierten Text speichern"), false);
    QMenu* anzeige = menues->addMenu(tr("&Anzeige"));
    m_mnuGraphik = menuepunkt(anzeige, QStringLiteral("mnuGraphik"), tr("nach &Trennungspunkten"), true);
    m_mnuGraphik->setChecked(true);
    m_mnuText = menuepunkt(anzeige, QStringLiteral("mnuText"), tr("&Fließtext"), true);
    anzeige->addSeparator();
    m_wechsel = menuepunkt(anzeige, QStringLiteral("Wechsel"), tr("R&ohtext"), false);
    Fenster_Tag_setzen(m_wechsel, Edition::aktuell().ansichtRohtext);
    anzeige->addSeparator();
    m_dde = menuepunkt(anzeige, QStringLiteral("DDE"), QStringLiteral("&DDE"), true);

    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Picture1"));
    auto* knoepfe = new QHBoxLayout(leiste);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    knoepfe->setSpacing(0);
    // The tooltip reads the same, leading "µ" included, in both programs.
    m_sichern = knopf(leiste, QStringLiteral("Sichern"), tr("S&peichern"),
                      QStringLiteral("µÄnderungen auf Festplatte sichern"));
    m_edit = knopf(leiste, QStringLiteral("Edit"), tr("Fixieren"), tr("Änderungen im Rohtext speichern"));
    knoepfe->addWidget(m_sichern);
    knoepfe->addWidget(m_edit);
    knoepfe->addStretch();
    aufbau->addWidget(leiste);

    // Raw text and display share one place; the view decides which shows.
    m_zieltextEdit = textfeld(this, QStringLiteral("zieltext"));
    m_rTextEdit = textfeld(this, QStringLiteral("r_text"));
    aufbau->addWidget(m_zieltextEdit, 1);
    aufbau->addWidget(m_rTextEdit, 1);
    m_zieltext = new RichBox(m_zieltextEdit);
    m_rText = new RichBox(m_rTextEdit);
    m_formtext = new RichBox(this);
    m_formtext->setObjectName(QStringLiteral("Formtext"));

    // A new window shows the formatted view.
    m_zieltextEdit->setVisible(false);
    m_rTextEdit->setVisible(true);
    m_edit->setEnabled(true);
}

frmBook::~frmBook() = default;

Textfenster_Eintrag& frmBook::eintrag()
{
    return Texttabelle::programm().eintrag(Fensternummer(this));
}

bool frmBook::fliesstext() const
{
    return m_mnuText->isChecked();
}

bool frmBook::namenspruefung() const
{
    return m_dde->isChecked();
}

int frmBook::anzeigebreite() const
{
    return m_rTextEdit->width();
}

void frmBook::anzeigeZeigen(bool sichtbar)
{
    m_rTextEdit->setVisible(sichtbar);
}

void frmBook::knoepfeFreigeben(bool frei)
{
    m_sichern->setEnabled(frei);
    m_edit->setEnabled(frei);
}

void frmBook::setzeEditFarbe(const QColor& farbe)
{
    m_editFarbe = farbe;
    knopfFaerben(m_edit, farbe);
}

void frmBook::fokusAufAnzeige()
{
    m_rTextEdit->setFocus();
}

void frmBook::abbildungenLaden()
{
    Abbildungen_laden(*this);
}

bool frmBook::abbildungMarkieren(int nummer)
{
    return Albumtabelle::programm().Abbildungsmarke_setzen(eintrag().Albumnummer, nummer,
                                                           QStringLiteral("1"));
}

void frmBook::abbildungsmarkenLoeschen()
{
    const int album = eintrag().Albumnummer;
    if (album < 1)
        return;
    Albumtabelle& alben = Albumtabelle::programm();
    for (int k = alben.Bildanzahl(album); k >= 1; --k)
        alben.Abbildungsmarke_setzen(album, k, QString());
}

QString frmBook::wechselTag() const
{
    return Fenster_Tag(m_wechsel);
}

void frmBook::wechselSetzen(const QString& tag, const QString& beschriftung)
{
    Fenster_Tag_setzen(m_wechsel, tag);
    m_wechsel->setText(beschriftung);
}

void frmBook::fliesstextEinstellen()
{
    m_mnuText->setChecked(true);
    m_mnuGraphik->setChecked(false);
    m_mnuRichTextSave->setEnabled(true);
}

void frmBook::rohtextZeigen(bool sichtbar)
{
    m_zieltextEdit->setVisible(sichtbar);
}

void frmBook::setzeSichernFarbe(const QColor& farbe)
{
    m_sichernFarbe = farbe;
    knopfFaerben(m_sichern, farbe);
}

void frmBook::ueberschriftSetzen(const QString& text)
{
    setWindowTitle(text);
}

void frmBook::zeigen()
{
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* oben = rahmen ? static_cast<QWidget*>(rahmen) : this;
    show();
    oben->show();
    oben->raise();
    if (rahmen && rahmen->mdiArea())
        rahmen->mdiArea()->setActiveSubWindow(rahmen);
}

void frmBook::Ziel_zeigen(const QString&)
{
    r_text().setText(zieltext().text());
}

void frmBook::mnuText_Click()
{
    if (m_mnuText->isChecked())
        return;
    fliesstextEinstellen();
    r_text().setText(zieltext().text());
    anzeigeZeigen(true);
}

void frmBook::Namensliste_neu()
{
    m_taxliste.clear();
}

void frmBook::closeEvent(QCloseEvent* ereignis)
{
    // The window leaves the table of open texts with its record.
    Texttabelle& tabelle = Texttabelle::programm();
    const int n = tabelle.indexVon(this);
    if (n > 0) {
        tabelle.entfernen(n);
        emit geschlossen(n);
    }
    ereignis->accept();
}

void frmBook::knopfFaerben(QPushButton* knopf, const QColor& farbe)
{
    QPalette p = QApplication::palette(knopf);
    if (farbe.isValid())
        p.setColor(QPalette::Button, farbe);
    knopf->setPalette(p);
}
