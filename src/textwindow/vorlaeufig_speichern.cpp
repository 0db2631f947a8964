/*
 * Writes a key's raw text back to its own file once Dateiname and Pfad both end in ".txt" and the
 * path resolves; each refusal fills `fehler` and returns before anything is written.
 */
#include "textwindow/vorlaeufig_speichern.h"

#include "platform/pfad.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"

#include <QCoreApplication>

namespace {

// Lends the free function below a tr() that looks its messages up in frmBook's translation
// context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmBook)
};

} // namespace

bool Vorlaeufig_speichern(const Textfenster_Eintrag& eintrag, const RichBox& rohtext,
                          const QString& stammverzeichnis, QString& fehler)
{
    if (!eintrag.Dateiname.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
        || !eintrag.Pfad.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        fehler = Text::tr("Nur ein Text mit Namen im Format .txt kann hier gespeichert werden.");
        return false;
    }
    // The file as it lies on disk; its folder at least must still be there.
    const auto ziel = Pfad::aufloesen(eintrag.Pfad, stammverzeichnis, true);
    if (!ziel) {
        fehler = Text::tr("Der Ordner von %1 wurde nicht gefunden.").arg(eintrag.Pfad);
        return false;
    }
    return rohtext.saveFile(*ziel, RichBox::Format::Text, &fehler);
}
