// The frame's page update of many keys: each listed key is opened in a
// window of its own, its pages are written and the window closes again.
#include "mainwindow/frmmdi.h"

#include "platform/pfad.h"
#include "publish/frmexport.h"
#include "settings/laden.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/seite_erzeugen.h"

#include <QCoreApplication>
#include <QPointer>
#include <QToolButton>

#include <optional>

namespace {

// The whole-album switch is off while the keys are built and gets its value
// back however the run ends; each change runs the switch's own handling.
class Albumschalter_aus
{
public:
    explicit Albumschalter_aus(QToolButton* knopf)
        : m_knopf(knopf)
        , m_vorher(knopf && knopf->isChecked())
    {
        if (m_knopf)
            m_knopf->setChecked(false);
    }
    ~Albumschalter_aus()
    {
        if (m_knopf)
            m_knopf->setChecked(m_vorher);
    }
    Albumschalter_aus(const Albumschalter_aus&) = delete;
    Albumschalter_aus& operator=(const Albumschalter_aus&) = delete;

private:
    QPointer<QToolButton> m_knopf;
    bool m_vorher;
};

// The key file a list entry names, below the current group's folder. None
// when it is missing or the entry would leave the folder.
std::optional<QString> schluesseldatei(const QString& relativpfad)
{
    const auto gruppe = Pfad::imOrdner(Einstellungen.Stammverzeichnis, Aktueller_Gruppeneintrag().Kurzform);
    if (!gruppe)
        return std::nullopt;
    return Pfad::imOrdner(*gruppe, relativpfad);
}

} // namespace

bool frmMDI::verfuegbar() const
{
    return true;
}

void frmMDI::HTML_erzeugen_alle(const QStringList& relativpfade)
{
    const QPointer<frmMDI> selbst(this);
    {
        const Albumschalter_aus schalter(m_cmdAlbum);
        for (qsizetype i = relativpfade.size() - 1; i >= 0 && selbst; --i)
            schluesselseitenErzeugen(relativpfade[i]);
    }
    if (!selbst)
        return;
    Ansicht_umschalten(QStringLiteral("TEXT"));
    if (frmExport* dialog = frmExport::vorhanden()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void frmMDI::exportdialogZeigen()
{
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// A key that cannot be opened or whose pages cannot be written has been told
// by then; its window closes all the same and the next key follows.
void frmMDI::schluesselseitenErzeugen(const QString& relativpfad)
{
    const std::optional<QString> datei = schluesseldatei(relativpfad);
    if (!datei || !Bestimmungstabelle_oeffnen(*datei, Pfad::dateiname(relativpfad)))
        return;
    const QPointer<frmBook> buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text()));
    QCoreApplication::processEvents();
    if (buch)
        HTML_erzeugen_im_Fenster(*buch);
    QCoreApplication::processEvents();
    if (buch)
        textfensterSchliessen(buch);
    QCoreApplication::processEvents();
}
